// The tokenizer against a published token-level corpus: every case's token types, values,
// number types, units and byte ranges (comments, which the corpus lists, are dropped).
#include "stylesheet-editor/css/syntax/Tokenizer.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace ostinel::css;

namespace {

QJsonObject loadCorpus()
{
    // The path comes from the CSS_TOKENIZER_CORPUS macro. If the file cannot be opened, an empty
    // object is returned, and the size assertion in the test turns that into a failure.
    QFile file(QStringLiteral(CSS_TOKENIZER_CORPUS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that is not JSON, or not a top-level object, also gives an empty object here.
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The corpus names the six bracket tokens by their character. Every other type takes the
// tokenizer's own name plus "-token", so Ident becomes "ident-token".
std::string corpusTypeName(TokenType t)
{
    switch (t) {
    case TokenType::LeftBracket:
        return "[-token";
    case TokenType::RightBracket:
        return "]-token";
    case TokenType::LeftParen:
        return "(-token";
    case TokenType::RightParen:
        return ")-token";
    case TokenType::LeftBrace:
        return "{-token";
    case TokenType::RightBrace:
        return "}-token";
    default:
        return std::string(tokenTypeName(t)) + "-token";
    }
}

// The corpus counts UTF-16 code units; the tokenizer counts bytes of UTF-8.
std::uint64_t byteOffset(const QString& css, int utf16Index)
{
    // The offset is the UTF-8 length of the first utf16Index code units. For "жx" at index 1, "ж"
    // is 2 bytes, giving 2. An emoji is 2 UTF-16 units but 4 bytes.
    return static_cast<std::uint64_t>(css.left(utf16Index).toUtf8().size());
}

std::string delimText(char32_t c)
{
    // Encodes the one code point as UTF-8, so the tokenizer's delimiter can be compared as text
    // with the corpus value.
    return QString::fromUcs4(&c, 1).toStdString();
}

} // namespace

TEST(TokenizerCorpus, EveryCaseGivesTheCorpusTokens)
{
    const QJsonObject corpus = loadCorpus();
    // More than 200 cases are required, so a missing or truncated corpus fails instead of passing
    // with nothing checked.
    ASSERT_GT(corpus.size(), 200) << "corpus not found or empty: " << CSS_TOKENIZER_CORPUS;
    for (auto it = corpus.begin(); it != corpus.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject testCase = it.value().toObject();
        const QString css = testCase.value("css").toString();
        const QByteArray utf8 = css.toUtf8();

        // Comment entries are skipped because the tokenizer drops comments. The remaining entries
        // keep their absolute start and end indices, so skipping them shifts no offsets.
        std::vector<QJsonObject> expected;
        for (const QJsonValue& v : testCase.value("tokens").toArray())
            if (v.toObject().value("type").toString() != "comment")
                expected.push_back(v.toObject());

        Tokenizer tokenizer(
            std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        Token token;
        std::size_t i = 0;
        while (tokenizer.next(token)) {
            // Asserting here stops before expected[i] could be read past its end.
            ASSERT_LT(i, expected.size()) << "extra token " << tokenTypeName(token.type);
            const QJsonObject& want = expected[i++];
            const std::string raw = want.value("raw").toString().toStdString();
            SCOPED_TRACE("token " + std::to_string(i) + " " + raw);
            // This is an assertion, not an expectation, because the value checks below are chosen
            // by token type and would be meaningless on a wrong type.
            ASSERT_EQ(corpusTypeName(token.type), want.value("type").toString().toStdString());
            EXPECT_EQ(token.range.begin.offset, byteOffset(css, want.value("startIndex").toInt()));
            EXPECT_EQ(token.range.end.offset, byteOffset(css, want.value("endIndex").toInt()));

            const QJsonObject s = want.value("structured").toObject();
            switch (token.type) {
            case TokenType::Ident:
            case TokenType::Function:
            case TokenType::AtKeyword:
            case TokenType::String:
            case TokenType::Url:
                EXPECT_EQ(token.value, s.value("value").toString().toStdString());
                break;
            case TokenType::Hash:
                EXPECT_EQ(token.value, s.value("value").toString().toStdString());
                EXPECT_EQ(token.hashType == HashType::Id ? "id" : "unrestricted",
                          s.value("type").toString().toStdString());
                break;
            case TokenType::Delim:
                EXPECT_EQ(delimText(token.delim), s.value("value").toString().toStdString());
                break;
            // The cases fall through. A dimension checks its unit, then its number type, then its
            // value. A number checks type and value. A percentage checks only its value.
            case TokenType::Dimension:
                EXPECT_EQ(token.unit, s.value("unit").toString().toStdString());
                [[fallthrough]];
            case TokenType::Number:
                EXPECT_EQ(token.numberType == NumberType::Integer ? "integer" : "number",
                          s.value("type").toString().toStdString());
                [[fallthrough]];
            case TokenType::Percentage: {
                const double want = s.value("value").toDouble();
                // The tolerance is relative to the expected value. For an expected 0 it is 0, so
                // zero must come out exactly.
                EXPECT_NEAR(token.number, want, std::abs(want) * 1e-12);
                break;
            }
            default:
                break;
            }
        }
        // This catches corpus tokens that the tokenizer never produced after its stream ended.
        EXPECT_EQ(i, expected.size()) << "missing tokens";
    }
}
