/*
 * Drives eng::json::Write and Read over nested records and compares the exact text, values and
 * error messages. The records name their members through ENG_FIELDS, and these names, in that
 * order, become the JSON keys. Inner inside Entry inside Top gives the error paths their depth,
 * such as AcctonData[0].One. Written turns a value into text and marks the running test failed if
 * writing fails, so the round-trip tests can hand its result straight to Read.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Inner {
    int64_t Bo = 0;
    std::string Name;
    // The defaulted comparison covers each member, so one that is added here but left out of
    // ENG_FIELDS shows up as a round-trip difference once it holds a non-default value.
    bool operator==(const Inner&) const = default;
    ENG_FIELDS(Bo, Name)
};

struct Entry {
    int Id = 0;
    float F = 0;
    double D = 0;
    bool B = false;
    std::string S;
    // A default that is not zero lets a test tell "kept its default" from "was cleared" when the
    // JSON says null.
    eng::DateTime T = eng::DateTime::FromCivil(1998, 6, 6, 6, 6, 6);
    std::vector<Inner> AcctonArchive;
    std::vector<int> Nums;
    // std::vector<bool> packs its bits and hands out proxies, so a bool& cannot bind to an element
    // and the field visitor has to cope with that.
    std::vector<bool> Flags;
    std::vector<std::vector<float>> Grid;
    Inner One;
    bool operator==(const Entry&) const = default;
    ENG_FIELDS(Id, F, D, B, S, T, AcctonArchive, Nums, Flags, Grid, One)
};

struct Top {
    std::vector<Entry> AcctonData;
    int Version = 7;
    bool operator==(const Top&) const = default;
    ENG_FIELDS(AcctonData, Version)
};

// A hand-written field list may use any name; it is escaped like any other text.
struct OddName {
    int v = 1;
    void VisitFields(eng::FieldVisitor& visitor) { visitor.Field("a\"b", v); }
};

Entry Filled() {
    Entry e;
    e.Id = -3;
    e.F = 0.2f;
    e.D = 0.1;
    e.B = true;
    e.S = "a\"b\\c\n\x01 ü";
    e.T = *eng::DateTime::Parse("2024-02-29T23:59:59.5+08:00");
    // The cast comes before the shift, because shifting a 32-bit int by 40 is undefined. The
    // result, 1099511627776, does not fit an int.
    e.AcctonArchive = {{int64_t(1) << 40, "x"}, {-1, ""}};
    e.Nums = {1, 2};
    e.Flags = {true, false};
    e.Grid = {{1.5f}, {}};
    e.One = {9, "one"};
    return e;
}

// Uses EXPECT because a fatal ASSERT returns without a value and does not compile in a function
// that returns a string. After a failure the caller goes on with whatever text is in out.
std::string Written(const auto& value) {
    std::string out;
    const auto result = eng::json::Write(value, out);
    EXPECT_TRUE(result) << result.error;
    return out;
}

TEST(Json, WritesCompactMembersInFieldOrder) {
    // Empty text and empty lists are written out as "" and [], not skipped, so a reader finds
    // every field of the record.
    EXPECT_EQ(Written(Entry{}),
              R"({"Id":0,"F":0,"D":0,"B":false,"S":"","T":"1998-06-06T06:06:06",)"
              R"("AcctonArchive":[],"Nums":[],"Flags":[],"Grid":[],"One":{"Bo":0,"Name":""}})");
    // F must come out as 0.2. Widened to double first, 0.2f would print as 0.20000000298 and more
    // digits.
    EXPECT_EQ(
        Written(Filled()),
        R"({"Id":-3,"F":0.2,"D":0.1,"B":true,"S":"a\"b\\c\n\u0001 ü",)"
        R"("T":"2024-02-29T23:59:59.5+08:00",)"
        R"("AcctonArchive":[{"Bo":1099511627776,"Name":"x"},{"Bo":-1,"Name":""}],)"
        R"("Nums":[1,2],"Flags":[true,false],"Grid":[[1.5],[]],"One":{"Bo":9,"Name":"one"}})");
    EXPECT_EQ(Written(std::vector<Inner>{}), "[]");
    EXPECT_EQ(Written(OddName{}), R"({"a\"b":1})");
    OddName odd;
    // The key is unescaped before it is compared, so the text a\"b finds the field named a"b.
    ASSERT_TRUE(eng::json::Read(R"({"a\"b":5})", odd));
    EXPECT_EQ(odd.v, 5);
}

TEST(Json, WriteThenReadGivesTheSameRecords) {
    Top top;
    top.AcctonData = {Filled(), Entry{}, Filled()};
    // The lowest int and int64_t have no positive counterpart, so code that parses the digits
    // first and negates afterwards would overflow here.
    top.AcctonData[2].Id = std::numeric_limits<int>::min();
    top.AcctonData[2].AcctonArchive[0].Bo = std::numeric_limits<int64_t>::min();
    // Version is written as 0 and read into 99, while its default is 7. Equality therefore needs
    // the zero to be both written and read back.
    top.Version = 0;
    Top back;
    back.Version = 99;
    const auto read = eng::json::Read(Written(top), back);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(back, top);
}

TEST(Json, FloatsAndDoublesRoundTripBitForBit) {
    std::vector<float> floats = {0.2f,
                                 1.0f,
                                 -0.0f,
                                 16777216.0f,
                                 1e20f,
                                 7.038531e-26f,  // its shortest text reads as a double midway
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min()};
    std::vector<double> doubles = {0.1, -0.0, 1e300, 5e-324, std::numeric_limits<double>::max()};
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(12345);
    // Each round offers one float and one double made from random bits, which reaches very small
    // and very large exponents alike. Patterns that mean NaN or infinity are dropped, since Write
    // refuses them.
    while (floats.size() < 20000) {
        const uint32_t bits = uint32_t(random());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) floats.push_back(f);
        const uint64_t wide = random();
        double d;
        std::memcpy(&d, &wide, sizeof d);
        if (std::isfinite(d)) doubles.push_back(d);
    }
    std::vector<float> floatsBack;
    std::vector<double> doublesBack;
    ASSERT_TRUE(eng::json::Read(Written(floats), floatsBack));
    ASSERT_TRUE(eng::json::Read(Written(doubles), doublesBack));
    ASSERT_EQ(floatsBack.size(), floats.size());
    ASSERT_EQ(doublesBack.size(), doubles.size());
    // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    for (size_t i = 0; i < floats.size(); ++i)
        ASSERT_EQ(std::memcmp(&floats[i], &floatsBack[i], sizeof(float)), 0) << floats[i];
    for (size_t i = 0; i < doubles.size(); ++i)
        ASSERT_EQ(std::memcmp(&doubles[i], &doublesBack[i], sizeof(double)), 0) << doubles[i];
}

TEST(Json, NonFiniteNumbersAreRefusedWithTheirPath) {
    Top top;
    top.AcctonData.resize(2);
    // The NaN is the second element of the second row of the second entry, hence the path
    // AcctonData[1].Grid[1][1].
    top.AcctonData[1].Grid = {{}, {1, std::numeric_limits<float>::quiet_NaN()}};
    std::string out = "untouched";
    auto result = eng::json::Write(top, out);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "AcctonData[1].Grid[1][1]: NaN or infinity cannot be written as JSON");
    // A failed write leaves the caller's string as it was, with no half-written text in it.
    EXPECT_EQ(out, "untouched");

    Entry e;
    e.D = -std::numeric_limits<double>::infinity();
    EXPECT_FALSE(eng::json::Write(e, out));
    // With D back at 0, the negative ticks are the only thing left that Write can refuse.
    e.D = 0;
    e.T.ticks = -1;
    EXPECT_FALSE(eng::json::Write(e, out));
}

TEST(Json, ReadingIsByNameAndKeepsWhatIsMissing) {
    Entry e;
    e.S = "kept";
    e.Nums = {5, 5, 5};
    e.One.Name = "kept too";
    // The text starts with a UTF-8 byte order mark, which is skipped, and holds an unknown key
    // whose nested value is skipped whole. A null for the record One or the date T leaves the old
    // value, unlike a null for an int, which is an error.
    const auto result = eng::json::Read(
        "\xEF\xBB\xBF"
        R"({"Unknown":{"deep":[1,{"x":null}]},"B":true,"Id":4,"Nums":[7],"One":null,"T":null})",
        e);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(e.Id, 4);
    EXPECT_TRUE(e.B);
    EXPECT_EQ(e.S, "kept");
    // A list that is present replaces the old one: {5, 5, 5} becomes {7}, with nothing appended or
    // left over.
    EXPECT_EQ(e.Nums, std::vector<int>{7});
    EXPECT_EQ(e.One.Name, "kept too");
    EXPECT_EQ(e.T, Entry{}.T);

    // List elements start from their defaults, whatever the list held before.
    std::vector<Inner> list = {{1, "old"}, {2, "old"}};
    ASSERT_TRUE(eng::json::Read(R"([{"Bo":3},{"Name":null}])", list));
    EXPECT_EQ(list, (std::vector<Inner>{{3, ""}, {0, ""}}));
}

TEST(Json, IntegralNumbersWithAFractionReadAsInts) {
    Entry e;
    Inner in;
    ASSERT_TRUE(eng::json::Read(R"({"Id":3.0,"F":2,"D":-7})", e));
    EXPECT_EQ(e.Id, 3);
    EXPECT_EQ(e.F, 2.0f);
    EXPECT_EQ(e.D, -7.0);
    // The lowest int written with a fraction is still in range, so the limit check has to include
    // it.
    ASSERT_TRUE(eng::json::Read(R"({"Id":-2147483648.0})", e));
    EXPECT_EQ(e.Id, std::numeric_limits<int>::min());
    ASSERT_TRUE(eng::json::Read(R"({"Bo":1e18})", in));
    EXPECT_EQ(in.Bo, 1'000'000'000'000'000'000);
    // This shortest text of the largest float lies slightly above it when read as a double. A
    // plain "greater than max" check on the double would refuse it, though it rounds to the float
    // exactly.
    ASSERT_TRUE(eng::json::Read(R"({"F":3.4028235e+38})", e));
    EXPECT_EQ(e.F, std::numeric_limits<float>::max());
}

TEST(Json, WrongTypesAreErrorsNamingThePath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Several rows sit just past a limit: 2147483648 is the largest int plus one,
    // 9223372036854775808 is 2^63, and 1e39 exceeds the largest float. Others hold the wrong kind
    // of value, and null counts as wrong for an int or for a list element of type bool. The last
    // row shows that offsets count from zero: the first object fills 0 to 12, the space is 13, and
    // the second object starts at 14.
    const Case cases[] = {
        {R"({"AcctonData":[{"AcctonArchive":[{"Bo":"1"}]}]})",
         "AcctonData[0].AcctonArchive[0].Bo: expected 64-bit int"},
        {R"({"AcctonData":[{},{"Id":2147483648}]})", "AcctonData[1].Id: expected int"},
        {R"({"AcctonData":[{"Id":3.5}]})", "AcctonData[0].Id: expected int"},
        {R"({"AcctonData":[{"Id":1e10}]})", "AcctonData[0].Id: expected int"},
        {R"({"AcctonData":[{"Id":null}]})", "AcctonData[0].Id: expected int"},
        {R"({"AcctonData":[{"AcctonArchive":[{"Bo":9223372036854775808}]}]})",
         "AcctonData[0].AcctonArchive[0].Bo: expected 64-bit int"},
        {R"({"AcctonData":[{"AcctonArchive":[{"Bo":9.3e18}]}]})",
         "AcctonData[0].AcctonArchive[0].Bo: expected 64-bit int"},
        {R"({"AcctonData":[{"F":1e39}]})", "AcctonData[0].F: expected float"},
        {R"({"AcctonData":[{"F":"1"}]})", "AcctonData[0].F: expected float"},
        {R"({"AcctonData":[{"D":true}]})", "AcctonData[0].D: expected number"},
        {R"({"AcctonData":[{"B":1}]})", "AcctonData[0].B: expected bool"},
        {R"({"AcctonData":[{"S":5}]})", "AcctonData[0].S: expected text"},
        {R"({"AcctonData":[{"T":"yesterday"}]})",
         "AcctonData[0].T: expected ISO 8601 date-time text"},
        {R"({"AcctonData":[{"Nums":{}}]})", "AcctonData[0].Nums: expected array"},
        {R"({"AcctonData":[{"Nums":[1,"2"]}]})", "AcctonData[0].Nums[1]: expected int"},
        {R"({"AcctonData":[{"Flags":[null]}]})", "AcctonData[0].Flags[0]: expected bool"},
        {R"({"AcctonData":[{"Grid":[[],[1,{}]]}]})", "AcctonData[0].Grid[1][1]: expected float"},
        {R"({"AcctonData":[{"One":[]}]})", "AcctonData[0].One: expected object"},
        {R"({"AcctonData":[5]})", "AcctonData[0]: expected object"},
        {R"({"AcctonData":{}})", "AcctonData: expected array"},
        {R"([])", "expected an object at the top"},
        {R"({"Version":1} {})",
         "JSON parse error at offset 14: The document root must not be followed by other values."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Top top;
        const auto result = eng::json::Read(c.text, top);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
    }
    std::vector<Entry> list;
    // With a list at the top there is no field name to start from, so the path begins with the
    // index.
    EXPECT_EQ(eng::json::Read(R"([{},{"Id":"x"}])", list).error, "[1].Id: expected int");
    EXPECT_EQ(eng::json::Read(R"({})", list).error, "expected an array at the top");
}

TEST(Json, GarbageNeverCrashes) {
    Top top;
    top.AcctonData = {Filled(), Filled()};
    const std::string good = Written(top);
    // The closing brace of the outer object is the last character, so every shorter prefix, the
    // empty one included, is incomplete and must fail.
    for (size_t n = 0; n < good.size(); ++n) {
        Top back;
        EXPECT_FALSE(eng::json::Read(std::string_view(good).substr(0, n), back)) << n;
    }
    std::mt19937 random(7);
    // A zero byte sits inside the array, so its length comes from sizeof less the final
    // terminator. strlen would stop early and never pick 0xff.
    const char alphabet[] = "{}[]\":,0123456789.eE+-truefalsnl\\u \xEF\xBB\xBF\x00\xff";
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        // Replaces one to five bytes. The result may still be valid JSON, for example when a digit
        // becomes another digit, so only survival is tested and the result is dropped.
        for (int k = 0; k < 1 + round % 5; ++k)
            text[random() % text.size()] = alphabet[random() % (sizeof alphabet - 1)];
        Top back;
        (void)eng::json::Read(text, back);
        std::vector<Entry> list;
        (void)eng::json::Read(text, list);
    }
    // 200000 open brackets would exhaust the stack of a parser that recurses without a limit. With
    // the closing brackets added the nesting is balanced, yet it still cannot fit a list of only
    // two levels.
    const std::string deep(200000, '[');
    std::vector<std::vector<float>> nested;
    EXPECT_FALSE(eng::json::Read(deep, nested));
    EXPECT_FALSE(eng::json::Read(deep + std::string(200000, ']'), nested));
}

}  // namespace
