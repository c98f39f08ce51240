#pragma once
// Component values: preserved tokens, functions and simple blocks, as CSS Syntax Level 3
// groups tokens for the grammar of a value or a prelude.
//
// A list is stored flat, in document order, each value followed by its contents, so that
// any depth of nesting is one vector (no recursion to build, walk or destroy it):
//
//   ComponentValueList list = ...;
//   for (const ComponentValue& v : list.values()) {   // the top-level values
//       if (v.isFunction("rgb"))
//           for (const ComponentValue& arg : v.children()) { ... }
//   }
//
// A value's `size` counts the value and everything inside it, so `&v + v.size` is its next
// sibling.

#include "stylesheet-editor/css/syntax/Token.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace ostinel::css {

enum class ComponentKind : std::uint8_t {
    Token,    // a preserved token (never a Function, "(", "[" or "{" token)
    Function, // token: the Function token (name in token.value); children: the arguments
    Block,    // token: the opening "(", "[" or "{"; children: the contents
};

struct ComponentValue;

// A run of sibling component values [first, last), iterated sibling by sibling.
class ComponentRange
{
public:
    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ComponentValue;
        using difference_type = std::ptrdiff_t;
        using pointer = const ComponentValue*;
        using reference = const ComponentValue&;

        iterator() = default;
        explicit iterator(const ComponentValue* p)
            : p_(p)
        {}
        reference operator*() const { return *p_; }
        pointer operator->() const { return p_; }
        inline iterator& operator++();
        iterator operator++(int)
        {
            iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(iterator a, iterator b) { return a.p_ == b.p_; }

    private:
        const ComponentValue* p_ = nullptr;
    };

    ComponentRange() = default;
    ComponentRange(const ComponentValue* first, const ComponentValue* last)
        : first_(first)
        , last_(last)
    {}
    iterator begin() const { return iterator(first_); }
    iterator end() const { return iterator(last_); }
    bool empty() const { return first_ == last_; }
    // The first and last values that are not Whitespace tokens trimmed away.
    ComponentRange trimmed() const;
    // The number of sibling values (walks the range).
    std::size_t count() const;
    const ComponentValue* data() const { return first_; }
    const ComponentValue* dataEnd() const { return last_; }

private:
    const ComponentValue* first_ = nullptr;
    const ComponentValue* last_ = nullptr;
};

struct ComponentValue
{
    ComponentKind kind = ComponentKind::Token;
    // A Function or Block ended at the end of input instead of its closing token.
    bool unclosed = false;
    // This value and all values inside it (1 for a preserved token).
    std::uint32_t size = 1;
    Token token;
    // Where the value ends: after its closing token, or where the input ended.
    SourcePosition end;

    bool isToken(TokenType t) const { return kind == ComponentKind::Token && token.type == t; }
    bool isWhitespace() const { return isToken(TokenType::Whitespace); }
    bool isDelim(char32_t c) const { return kind == ComponentKind::Token && token.isDelim(c); }
    bool isIdent(std::string_view name) const
    {
        return kind == ComponentKind::Token && token.isIdent(name);
    }
    bool isFunction() const { return kind == ComponentKind::Function; }
    bool isFunction(std::string_view name) const
    {
        return kind == ComponentKind::Function && token.isFunction(name);
    }
    bool isBlock() const { return kind == ComponentKind::Block; }
    // For a Block: "(", "[" or "{".
    TokenType blockOpening() const { return token.type; }
    // The arguments of a Function or contents of a Block; empty for a token.
    ComponentRange children() const { return {this + 1, this + size}; }
    SourceRange range() const { return {token.range.begin, end}; }
};

inline ComponentRange::iterator& ComponentRange::iterator::operator++()
{
    p_ += p_->size;
    return *this;
}

// An owning list of component values (a declaration's value, a rule's prelude).
class ComponentValueList
{
public:
    ComponentRange values() const { return {nodes_.data(), nodes_.data() + nodes_.size()}; }
    bool empty() const { return nodes_.empty(); }
    void clear() { nodes_.clear(); }

    // All values in document order, contents included (the flat storage).
    const std::vector<ComponentValue>& nodes() const { return nodes_; }
    std::vector<ComponentValue>& nodes() { return nodes_; }

private:
    std::vector<ComponentValue> nodes_;
};

// The source text of a range as CSS would write it again: tokens serialized, comments
// dropped, enough to show a value in a message ("10px 5").
std::string serialize(ComponentRange values);

} // namespace ostinel::css
