/*
 * Checks the conversion between records and JSON text done by engine::ToJson and engine::FromJson.
 * A record names its fields once, in a Map template, and that one list serves both writing and
 * reading. Filled builds the sample that the writing and round-trip tests start from. The other
 * tests feed in hand-made text or values and look at the resulting fields or at the FormatError
 * that is thrown.
 */
#include "platform/storage/Json.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace
{
enum class Colour : int
{
    Red = 0,
    // The gap in the values shows that an enum is written as its number and not its position:
    // {Blue, Red} becomes [2,0].
    Blue = 2
};

struct Part
{
    int count = 0;
    std::string name;

    template <class M>
    void Map(M& m)
    {
        m.Field("count", count);
        m.Field("name", name);
    }
};

struct Sample
{
    int number = 0;
    bool flag = false;
    double real = 0.0;
    float ratio = 0.0f;
    std::string text;
    std::optional<std::string> maybeText;
    std::optional<std::vector<int>> maybeList;
    std::optional<Part> maybePart;
    std::vector<std::string> names;
    std::vector<int> counts;
    std::vector<Part> parts;
    Part part;
    std::vector<Colour> colours;

    template <class M>
    void Map(M& m)
    {
        m.Field("number", number);
        m.Field("flag", flag);
        m.Field("real", real);
        m.Field("ratio", ratio);
        m.Field("text", text);
        m.Field("maybeText", maybeText);
        m.Field("maybeList", maybeList);
        m.Field("maybePart", maybePart);
        m.Field("names", names);
        m.Field("counts", counts);
        m.Field("parts", parts);
        m.Field("part", part);
        m.Field("colours", colours);
    }
};

Sample Filled()
{
    Sample s;
    s.number = -7;
    s.flag = true;
    s.real = 440.0;
    // A float must be written with its own shortest digits: widened to double, 0.1f would print as
    // 0.10000000149011612 and not as the expected 0.1.
    s.ratio = 0.1f;
    s.text = "a \"quoted\" text";
    // Set but empty, so it must be written as []. The unset maybeText and maybePart must be
    // written as null.
    s.maybeList = std::vector<int>{};
    s.names = {"x", "y"};
    s.counts = {1, 2147483647};
    s.parts = {{1, "one"}, {2, "two"}};
    s.part = {3, "three"};
    s.colours = {Colour::Blue, Colour::Red};
    return s;
}
} // namespace

TEST(Json, WritesFieldsInDeclarationOrderWithUnsetAsNull)
{
    EXPECT_EQ(
        engine::ToJson(Filled()),
        R"({"number":-7,"flag":true,"real":440.0,"ratio":0.1,"text":"a \"quoted\" text","maybeText":null,)"
        R"("maybeList":[],"maybePart":null,"names":["x","y"],"counts":[1,2147483647],)"
        R"("parts":[{"count":1,"name":"one"},{"count":2,"name":"two"}],"part":{"count":3,"name":"three"},)"
        R"("colours":[2,0]})");
}

TEST(Json, IndentedTextReadsBackToTheSameRecord)
{
    Sample original = Filled();
    original.maybeText = "set";
    original.maybePart = Part{9, "nine"};
    original.real = 0.1;
    const std::string indented = engine::ToJson(original, engine::JsonStyle::Indented);
    EXPECT_NE(indented.find("\n  \"flag\": true"), std::string::npos) << indented;

    const auto copy = engine::FromJson<Sample>(indented);
    // Sample has no equality operator, so the two records are compared through their written text.
    EXPECT_EQ(engine::ToJson(copy), engine::ToJson(original));
    // Exact comparison is meant: the float and the double nearest to 0.1 differ, and each must
    // survive at its own precision.
    EXPECT_EQ(copy.ratio, 0.1f);
    EXPECT_EQ(copy.real, 0.1);
}

TEST(Json, MissingKeysKeepTheirValuesUnknownKeysAreIgnoredAndNullUnsets)
{
    Sample s;
    s.text = "kept";
    s.maybeText = "to be unset";
    s.names = {"to be replaced"};
    // Reads into a record that already holds values. A list is replaced and not appended to, so
    // names ends as {"a"}.
    engine::FromJson(R"({"extra":{"deep":[1,{"x":null}]},"number":5,"maybeText":null,"names":["a"]})", s);
    EXPECT_EQ(s.number, 5);
    EXPECT_EQ(s.text, "kept");
    EXPECT_FALSE(s.maybeText.has_value());
    EXPECT_EQ(s.names, std::vector<std::string>{"a"});
}

TEST(Json, WrongTypeIsAFormatErrorNamingTheKey)
{
    // Numbers out of range count as wrong types: 3000000000 is above the int limit of 2147483647,
    // and 1e300 is above what a float holds. The error names the full path, with dots between keys
    // and indexes from zero, so the second entry of counts is 'counts[1]'.
    const struct
    {
        const char* text;
        const char* named;
    } cases[] = {
        {R"({"number":"5"})", "'number'"},
        {R"({"number":1.5})", "'number'"},
        {R"({"number":3000000000})", "'number'"},
        {R"({"flag":1})", "'flag'"},
        {R"({"names":"a"})", "'names'"},
        {R"({"counts":[1,"2"]})", "'counts[1]'"},
        {R"({"part":{"count":true}})", "'part.count'"},
        {R"({"parts":[{"count":1},{"count":[]}]})", "'parts[1].count'"},
        {R"({"maybePart":5})", "'maybePart'"},
        {R"({"ratio":1e300})", "'ratio'"},
        {R"([1,2])", "JSON text holds a list"},
    };
    for (const auto& c : cases)
    {
        Sample s;
        try
        {
            engine::FromJson(c.text, s);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        }
        catch (const engine::FormatError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(Json, TextThatIsNotJsonIsAFormatError)
{
    Sample s;
    EXPECT_THROW(engine::FromJson("{\"number\":", s), engine::FormatError);
    EXPECT_THROW(engine::FromJson("", s), engine::FormatError);
}

TEST(Json, NumbersThatAreNotFiniteAreNotWritten)
{
    Sample s;
    // JSON has no notation for NaN, so writing has to throw.
    s.real = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(engine::ToJson(s), engine::FormatError);
}
