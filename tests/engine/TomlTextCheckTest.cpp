// A data file's text before the TOML parser: the tiny bad files that stop the parser (an assertion,
// an unreachable point) are refused with their line, and the TOML our designers write, accented
// Portuguese and multi-line strings included, still reads as it did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataTable.h"
#include "engine/TomlTextCheck.h"

using namespace engine;

namespace {

using namespace std::string_literals;

TEST(TomlTextCheck, TextsThatStopTheParserAreRefusedWithTheirLine) {
    struct Case {
        std::string text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"[\0"s, 1, "NUL byte"},
        {"a = 1\nb = \"x\0y\"\n"s, 2, "NUL byte"},
        {"\xd2\x90", 1, "'\xd2\x90' stands outside quotes"},
        {"a = 1\n\xff\xfe = 2\n", 2, "not UTF-8"},
        {"a = \"caf\xc3\"\n", 1, "not UTF-8"},       // cut off
        {"a = \"\xed\xa0\x80\"\n", 1, "not UTF-8"},  // a surrogate
        {"a = \"\xc0\xaf\"\n", 1, "not UTF-8"},      // overlong
        {"s=[\"\",}", 1, "'}' where the array waits for a value"},
        {"a = [\n  1,\n  # the last\n}\n", 4, "'}' where the array waits"},
        {"a=[}", 1, "'}' where the array waits"},
        {"a = 1\xc3\xa1", 1, "'\xc3\xa1' stands outside quotes"},
        {"a = \"x\" \xc3\xa9", 1, "outside quotes"},
        {"[dia\xc3\xa7]\n", 1, "outside quotes"},
        {"a = -\"su\xc3\xa9\"", 1, "outside quotes"},  // a quote glued to a word opens no string
        {"sfx =1979-05-27Tfalse:nan00Z", 1, "is not a value"},
        {"a = [1, 2,\n  0x]\n", 2, "'0x' is not a value"},
        {"s = \"\"\"\\\n   \xc3\xa9 e\"\"\"", 2, "write it as \\u00E9"},
        {"s = \"\"\"\\\xc3\xa9\"\"\"", 1, "right after a backslash"},
        {"[@]", 1, "a table's name must start"},
        {"a = 1\n[[ .b]]\n", 2, "a table's name must start"},
        {"[\r]", 1, "a table's name must start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TomlTextCheck::Problem p = TomlTextCheck::First(c.text);
        ASSERT_TRUE(p);
        EXPECT_EQ(p.line, c.line);
        EXPECT_NE(p.message.find(c.says), std::string::npos) << p.message;

        std::vector<std::string> errors;
        EXPECT_FALSE(DataTable::Parse(c.text, "day.toml", errors).has_value());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "day.toml:" + std::to_string(c.line) + ": " + p.message);
    }
}

TEST(TomlTextCheck, TheTomlWeWriteStillReads) {
    const char* texts[] = {
        ("# Diálogo do dia — comentários acentuados\n"
         "[intro]\nsentences = [\"Olá! A caverna está a salvo.\", 'ação', \"\"\"coração\"\"\", '''pão''']\n"),
        "s = \"\"\"\n  uma linha\\\n   que continua, \"citada\"\"\"\"\n",  // two quotes before the end
        "s = '''a ''quoted'' word'''''\n",
        "s = \"\"\"\\u00e9 \\\\ \\\"\"\"\"\n",
        "a = [\n  [1, 2],\n  [\"x\", 'y'], # trailing\n]\n[[waves]]\ncount = 3\n[\"quoted key\".b]\nc = {d = [1], e = "
        "\"}\"}\n",
        "a = \"# not a comment, [not a table]\"\nb = 'é {'\n",
        "t = 1979-05-27T07:32:00Z\nx = 0x1f\ny = +1e5\nz = -inf\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TomlTextCheck::First(text)) << TomlTextCheck::First(text).message;
        std::vector<std::string> errors;
        EXPECT_TRUE(DataTable::Parse(text, "ok.toml", errors).has_value());
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    // What the parser itself refuses keeps its own message.
    std::vector<std::string> errors;
    EXPECT_FALSE(DataTable::Parse("a = 1\nb = = 2\n", "bad.toml", errors).has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("bad.toml:2: ", 0), 0u) << errors[0];
}

}  // namespace
