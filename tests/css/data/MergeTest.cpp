// The generator's merge of mdn-data with css-tree's patch, run on a small fixture: a
// patch syntax starting with '|' extends, one without '|' replaces, an entry without a
// syntax removes, and names only the patch has are added.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

class CssDataMerge : public testing::Test
{
protected:
    // Runs the generator once for the whole suite and keeps its output in generated_, so every
    // test searches the same text. The output file's name carries the process id, so two runs of
    // the test binary at once write to different files.
    static void SetUpTestSuite()
    {
        const auto out = std::filesystem::temp_directory_path() /
                         ("css-merge-" + std::to_string(::getpid()) + ".cpp");
        // Each path is wrapped in double quotes so that a path with spaces reaches the generator
        // as one argument.
        const std::string command = std::string("\"") + CSS_DATA_GENERATOR + "\" \"" +
                                    CSS_MERGE_FIXTURE + "\" \"" + out.string() + "\"";
        // A nonzero exit status from the generator fails the setup before any output is read.
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        generated_ = text.str();
        // The output is deleted as soon as it is read, so repeated runs leave no files in the
        // temporary directory.
        std::filesystem::remove(out);
    }

    // A plain substring search, so a test may give only the first fields of a generated row and
    // ignore the rest.
    static bool has(const std::string& line) { return generated_.find(line) != std::string::npos; }

    // Static and filled in SetUpTestSuite, so the tests share it and must not change it.
    static std::string generated_;
};

std::string CssDataMerge::generated_;

TEST_F(CssDataMerge, PropertiesAreExtendedReplacedRemovedAndAdded)
{
    // The patch's syntax starts with '|', so it is appended to mdn-data's, giving "a | b | c"
    // while the other fields stay.
    EXPECT_TRUE(has(
        R"x({"extended"sv, "a | b | c"sv, "a"sv, ""sv, "https://example.org/extended"sv, Status::Standard, false, 37},)x"));
    // The patch's syntax has no leading '|', so "new" takes the place of the old grammar.
    EXPECT_TRUE(has(
        R"x({"replaced"sv, "new"sv, "old"sv, ""sv, ""sv, Status::Experimental, true, 65535},)x"));
    // The patch entry without a syntax drops the name, so "removed" must not appear anywhere in
    // the output, in any table.
    EXPECT_FALSE(has(R"x("removed"sv)x"));
    // A name only the patch has is added with empty text fields and a version of 0.
    EXPECT_TRUE(
        has(R"x({"-x-added"sv, "only"sv, ""sv, ""sv, ""sv, Status::Nonstandard, false, 0},)x"));
    // Names are lower-cased; a shorthand's initial value lists its longhands.
    EXPECT_TRUE(
        has(R"x({"shorthand"sv, "<'extended'> <'replaced'>"sv, ""sv, "extended replaced"sv,)x"));
}

TEST_F(CssDataMerge, NamedSyntaxesTakeFunctionsAndThePatch)
{
    // The patched syntax of "kept" is appended to the one it already had.
    EXPECT_TRUE(has(
        R"x({"kept"sv, "x | y | z"sv, "https://example.org/kept"sv, Status::Nonstandard, 5},)x"));
    // syntaxes.json wins over functions.json; the earliest Chromium version of any path
    // naming the function counts.
    EXPECT_TRUE(
        has(R"x({"f()"sv, "f( <number> )"sv, "https://example.org/f"sv, Status::Standard, 12},)x"));
    EXPECT_TRUE(has(R"x({"g()"sv, "g( <number>\077 )"sv, ""sv, Status::Experimental, 0},)x"));
    // Only the row's start is checked: a named syntax defined only by the patch is present.
    EXPECT_TRUE(has(R"x({"patched-only"sv, "p"sv,)x"));
}

TEST_F(CssDataMerge, AtRulesAndDescriptors)
{
    // An at-rule row ends with the descriptor table generated for it, named after the at-rule.
    EXPECT_TRUE(
        has(R"x({"rule"sv, "<dashed-ident>"sv, ""sv, Status::Standard, 99, kDescriptors_rule},)x"));
    // A descriptor row: name, syntax, initial value, status and version.
    EXPECT_TRUE(has(R"x({"size"sv, "<length>"sv, "0"sv, Status::Standard, 100},)x"));
    EXPECT_TRUE(has(R"x({"extra"sv, "<number>"sv,)x"));
    // A descriptor the patch removes must not appear anywhere in the output.
    EXPECT_FALSE(has(R"x("dropped"sv)x"));
    // An at-rule with no descriptors gets an empty span instead of a named table.
    EXPECT_TRUE(
        has(R"x({"bare"sv, ""sv, ""sv, Status::Standard, 0, std::span<const Descriptor>()},)x"));
    // The '-' in "patch-rule" becomes '_' in the table's identifier, which must be a valid C++
    // name.
    EXPECT_TRUE(
        has(R"x({"patch-rule"sv, ""sv, ""sv, Status::Standard, 0, kDescriptors_patch_rule},)x"));
}

TEST_F(CssDataMerge, PseudosUnitsAndValueVersions)
{
    // The same name appears twice, once plain and once functional, told apart by the bool and each
    // with its own version.
    EXPECT_TRUE(
        has(R"x({"both"sv, ":both"sv, ""sv, PseudoKind::Class, false, Status::Standard, 7},)x"));
    EXPECT_TRUE(has(
        R"x({"both"sv, ":both( <number> )"sv, ""sv, PseudoKind::Class, true, Status::Standard, 9},)x"));
    EXPECT_TRUE(has(
        R"x({"element"sv, "::element"sv, ""sv, PseudoKind::Element, false, Status::Standard, 3},)x"));
    EXPECT_FALSE(has("Child combinator"));
    // A unit row: name, kind and version; "fr" has no version and gets 0.
    EXPECT_TRUE(has(R"x({"dvh"sv, UnitKind::Length, 108},)x"));
    EXPECT_TRUE(has(R"x({"fr"sv, UnitKind::Flex, 0},)x"));
    // A property and one of its values, joined by a space, with the version of that value.
    EXPECT_TRUE(has(R"x({"extended c"sv, 120},)x"));
    // The versions of the inputs are written into the output as one line of text.
    EXPECT_TRUE(has(
        "mdn-data 0.0.1-fixture, css-tree 0.0.2-fixture (patch and units), fixture compat 1.0"));
}

} // namespace
