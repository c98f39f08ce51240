#pragma once
// How an operation that can fail reports it, in platform, the editor and the file readers:
// it returns a Result, which holds the value (nothing for Result<>) or the message that
// says why it failed, ready to be shown to the user. The interface is that of C++23's
// std::expected<T, QString>, so the type can become that once the project moves on.
//
// Windows keep their own way of telling the user (message boxes, and the exceptions the
// settings store throws where a failure must stop a window's start-up or close).

#include <QString>

#include <optional>
#include <utility>

namespace platform {

// The error side of a Result: `return Failure{message};`.
struct Failure
{
    QString message;
};

template <typename T = void>
class Result
{
public:
    Result(T value)
        : value_(std::move(value))
    {}
    Result(Failure failure)
        : error_(std::move(failure.message))
    {}

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return has_value(); }

    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }

    // Empty while there is a value.
    const QString& error() const { return error_; }

private:
    std::optional<T> value_;
    QString error_;
};

template <>
class Result<void>
{
public:
    Result() = default;
    Result(Failure failure)
        : ok_(false)
        , error_(std::move(failure.message))
    {}

    bool has_value() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const QString& error() const { return error_; }

private:
    bool ok_ = true;
    QString error_;
};

} // namespace platform
