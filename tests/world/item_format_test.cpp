/*
 * Pins down the text format of the data files from both sides: ItemReader takes items one at a
 * time, separated by commas or line ends, ItemWriter produces them, and textProblem tells which
 * texts the format can hold. Reader and writer both keep the first error with the number of its
 * item, counted from 1, and a reader that has failed refuses later calls and leaves their targets
 * alone. A caller can therefore chain calls with && and look at the error once at the end. The
 * last test covers Currency, the amount type that both sides carry with four decimals.
 */
#include "world/item_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>

namespace kisapomo {
namespace {

// Reads "text, number, text" from `content`; returns the error text or "" when it was whole.
struct ReadCase {
    const char* name;
    const char* content;
    const char* expectError;  // a fragment of the message; "" = reads fine
    // Counted from 1; not looked at when the input reads fine.
    int errorItem;
};

class ItemReaderCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ItemReaderCases, ReadsTextNumberText) {
    const ReadCase& c = GetParam();
    ItemReader in(c.content, "data/koe.444");
    std::string first = "unchanged";
    std::string last = "unchanged";
    double value = -7;
    // The chain stops at the first failure, so finish, which complains about leftover items, runs
    // after three good reads.
    const bool ok =
        in.text(first, "eka") && in.number(value, "luku") && in.text(last, "vika") && in.finish();
    if (*c.expectError == '\0') {
        ASSERT_TRUE(ok) << in.error().message();
        EXPECT_EQ(first, "Mäki, Ville");
        EXPECT_DOUBLE_EQ(value, 12.5);
        EXPECT_EQ(last, "");
    } else {
        ASSERT_FALSE(ok);
        EXPECT_EQ(in.error().item, c.errorItem);
        const std::string message = in.error().message();
        EXPECT_NE(message.find("data/koe.444"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expectError), std::string::npos) << message;
        EXPECT_NE(message.find("kohta " + std::to_string(c.errorItem)), std::string::npos)
            << message;
    }
}

// Commas and line ends separate items alike, and a comma before the final line end adds no item.
// An input that ends early is reported at the item that was wanted, 3 here, and leftover data at
// the first item too many, 4. Text in quotes is no number even when it looks like one.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ItemReaderCases,
    testing::Values(
        ReadCase{"CrLf", "\"Mäki, Ville\",12.5\r\n\"\"\r\n", "", 0},
        ReadCase{"LfOnly", "\"Mäki, Ville\"\n12.5\n\"\"\n", "", 0},
        ReadCase{"SpacesAndBlankLines", "  \"Mäki, Ville\" ,   12.5 \r\n\r\n  \"\"", "", 0},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF\"Mäki, Ville\",12.5,\"\"", "", 0},
        ReadCase{"TrailingComma", "\"Mäki, Ville\",12.5,\"\",\r\n", "", 0},
        ReadCase{"EndsEarly", "\"Mäki, Ville\",12.5\r\n", "päättyi kesken", 3},
        ReadCase{"TextForNumber", "\"Mäki, Ville\",\"12.5\",\"\"", "numero (luku)", 2},
        ReadCase{"NumberForText", "12,12.5,\"\"", "teksti lainausmerkeissä (eka)", 1},
        ReadCase{"CommaDecimal", "\"Mäki, Ville\",12;5,\"\"", "numero", 2},
        ReadCase{"NotANumber", "\"Mäki, Ville\",abc,\"\"", "löytyi \"abc\"", 2},
        ReadCase{"Infinity", "\"Mäki, Ville\",inf,\"\"", "numero", 2},
        ReadCase{"UnterminatedQuote", "\"Mäki, Ville,12.5\r\n\"\"", "jää sulkematta", 1},
        ReadCase{"EmptyItem", "\"Mäki, Ville\",,12.5,\"\"", "tyhjä", 2},
        ReadCase{"JunkAfterText", "\"Mäki, Ville\"x,12.5,\"\"", "pilkku tai rivinvaihto", 1},
        ReadCase{"LeftOver", "\"Mäki, Ville\",12.5,\"\",3", "ylimääräisiä", 4},
        ReadCase{"BadUtf8", "\"M\xC3\",12.5,\"\"", "UTF-8", 1}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The item after the bad one is a well-formed text, yet it is not read: once item 2 has failed,
// the next call returns false as well.
TEST(ItemReader, KeepsTheFirstErrorAndLeavesLaterTargetsAlone) {
    ItemReader in("\"a\",x,\"b\"", "f.444");
    std::string s;
    double d = 3;
    EXPECT_TRUE(in.text(s, ""));
    EXPECT_FALSE(in.number(d, "luku"));
    std::string after = "keep";
    EXPECT_FALSE(in.text(after, ""));
    EXPECT_EQ(after, "keep");
    EXPECT_EQ(d, 3);
    EXPECT_EQ(in.error().item, 2);
}

TEST(ItemReader, IntegersFlagsAndCounts) {
    struct Case {
        const char* content;
        bool ok;
    };
    // integer, flag, count (max 5)
    const Case cases[] = {
        {"12,-1,5", true}, {"-3,0,0", true}, {"12.5,0,1", false},
        {"1,2,1", false},  {"1,0,6", false}, {"1,0,-1", false},
    };
    for (const Case& c : cases) {
        ItemReader in(c.content, "f.444");
        int i = 0, n = 0;
        bool f = false;
        // A flag is -1 for true and 0 for false, so 2 is refused. The count accepts its limits 0
        // and 5 and refuses -1 and 6.
        const bool ok = in.integer(i, "i") && in.flag(f, "f") && in.count(n, 5, "n") && in.finish();
        EXPECT_EQ(ok, c.ok) << c.content << ": " << in.error().message();
    }
}

TEST(ItemReader, NumbersIgnoreTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale may reuse the storage behind its result, so the name is copied before the next
    // call.
    const std::string saved = previous ? previous : "C";
    // A comma-decimal locale, when the machine has one; the reader must not care.
    std::setlocale(LC_NUMERIC, "fi_FI.UTF-8");
    ItemReader in("0.85", "f.444");
    double d = 0;
    EXPECT_TRUE(in.number(d, ""));
    EXPECT_DOUBLE_EQ(d, 0.85);
    EXPECT_EQ(formatNumber(0.85), "0.85");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Every number reads as the nearest double to its decimal text, whatever way the reader
// takes to it: short plain forms, long ones, exponents, signs, spaces before the comma.
TEST(ItemReader, NumbersReadAsTheNearestDouble) {
    // The list holds hard cases for rounding: 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and goes to the even one, 9007199254740992. Leading zeros, a bare .5 and 5. are
    // accepted too.
    const char* texts[] = {"0",
                           "-0",
                           "7",
                           "-1",
                           "0.1",
                           "0.3",
                           "-2.675",
                           "1.005",
                           "9.95",
                           "123456789012345",
                           "12345678901234.5",
                           "0.000000000000001",
                           "1234567890123456",
                           "0.30000000000000004",
                           "9007199254740993",
                           "1e21",
                           "2.5e-3",
                           "007.50",
                           ".5",
                           "5."};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string t(text);
        double expected = 0;
        // from_chars rounds to the nearest double and serves as the reference.
        std::from_chars(t.data(), t.data() + t.size(), expected);
        // Each number is read at the end of the data, before a comma, before either kind of line
        // end, and with spaces around it, because what follows the digits must not change the
        // result.
        for (const std::string& content : {t, t + ",", t + "\r\n", "  " + t + "  ,", t + "\n1"}) {
            ItemReader in(content, "f.444");
            double read = 1234;
            ASSERT_TRUE(in.number(read, "")) << in.error().message();
            // -0 and 0 compare equal, so the sign is checked on its own.
            EXPECT_EQ(std::signbit(read), std::signbit(expected));
            EXPECT_EQ(read, expected);
        }
    }
}

// A zero byte inside a file is a byte like any other: it spoils the number it stands in.
TEST(ItemReader, AZeroByteInANumberIsNoEnd) {
    // The length is given because a string built from the bare literal would end at the zero byte.
    // The message shows that byte as a question mark.
    ItemReader in(std::string("12\0,3", 5), "f.444");
    double read = 0;
    EXPECT_FALSE(in.number(read, "luku"));
    EXPECT_EQ(read, 0);
    EXPECT_EQ(in.error().message(),
              "Tiedosto \"f.444\" on viallinen: kohta 1: odotettiin numero (luku), mutta löytyi "
              "\"12?\".");
}

TEST(ItemReader, MissingFileNamesTheFile) {
    ItemReader in = ItemReader::fromFile("/nonexistent/kisapomo/x.444", "data/x.444");
    std::string s;
    EXPECT_FALSE(in.text(s, "nimi"));
    // Item 0 means that the file as a whole failed, before any item.
    EXPECT_EQ(in.error().item, 0);
    EXPECT_EQ(in.error().message(), "Tiedosto \"data/x.444\" puuttuu tai sitä ei voi avata.");
}

TEST(ItemReader, RangedReadsRefuseWhatLiesOutside) {
    ItemReader in("5,-0.1,21,7.5,2147483647", "f.444");
    int whole = 0;
    double real = 0;
    Currency money;
    float single = 0;
    EXPECT_TRUE(in.integer(whole, 0, 10, "a"));
    EXPECT_TRUE(in.currency(money, -100, 20, "b"));
    EXPECT_EQ(money, Currency(-0.1));
    EXPECT_FALSE(in.number(real, 0, 20, "tallin 2 taso"));
    EXPECT_EQ(real, 0);
    EXPECT_EQ(in.error().message(),
              "Tiedosto \"f.444\" on viallinen: kohta 3: odotettiin luku väliltä 0–20 (tallin 2 "
              "taso), mutta löytyi 21.");
    EXPECT_FALSE(in.single(single, 0, 10, "d"));  // the first error stays
    EXPECT_EQ(in.error().item, 3);
    // Both ends of a range belong to it, for whole numbers as well as reals.
    ItemReader edges("0,20,1000000,-1000000", "g.444");
    EXPECT_TRUE(edges.number(real, 0, 20, "") && edges.number(real, 0, 20, "") &&
                edges.integer(whole, -1000000, 1000000, "") &&
                edges.integer(whole, -1000000, 1000000, ""));
}

TEST(ItemFormat, TextsAreUtf8WithoutControlCharactersAndOfBoundedLength) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // nullptr: a valid text
    };
    // The limit counts characters, not bytes: 100 times ä is 200 bytes and passes, while 101 plain
    // letters do not. The UTF-8 cases include a slash written in two bytes and the surrogate
    // U+D800. C2 85 is the control character U+0085, well-formed but still refused.
    const Case cases[] = {
        {"Finnish", "Äänekoski Öljy", nullptr},
        {"FourByteCharacter", "\xF0\x9F\x8F\x81", nullptr},
        {"HundredCharacters", std::string(100, 'a'), nullptr},
        {"HundredTwoByteCharacters",
         [] {
             std::string s;
             for (int i = 0; i < 100; ++i)
                 s += "ä";
             return s;
         }(),
         nullptr},
        {"HundredAndOne", std::string(101, 'a'), "yli 100 merkkiä"},
        {"StrayContinuation", "a\x80", "UTF-8"},
        {"CutSequence", "\xC3", "UTF-8"},
        {"Overlong", "\xC0\xAF", "UTF-8"},
        {"Surrogate", "\xED\xA0\x80", "UTF-8"},
        {"Nul", std::string("a\0b", 3), "ohjausmerkki"},
        {"Tab", "a\tb", "ohjausmerkki"},
        {"Delete", "a\x7F", "ohjausmerkki"},
        {"C1Control", "a\xC2\x85", "ohjausmerkki"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text goes through the check, the reader and the writer, and the three must
        // agree.
        const std::string problem = textProblem(c.text);
        ItemReader in("\"" + c.text + "\"", "t.444");
        std::string read;
        ItemWriter out;
        out.text(c.text);
        if (!c.problem) {
            EXPECT_EQ(problem, "");
            EXPECT_TRUE(in.text(read, "") && read == c.text);
            EXPECT_TRUE(out.ok());
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            EXPECT_FALSE(in.text(read, "nimi"));
            EXPECT_NE(in.error().message().find(c.problem), std::string::npos);
            ASSERT_FALSE(out.ok());
            EXPECT_EQ(out.error("x.444").item, 1);
            // The messages themselves stay readable text (quoting what they name).
            for (std::string message : {out.error("x.444").message(), in.error().message()}) {
                // Messages put names in quotes, which textProblem refuses, so the quotes go first.
                // A message may exceed the limit of 100 characters, hence the exception for that
                // one complaint.
                std::erase(message, '"');
                const std::string unreadable = textProblem(message);
                EXPECT_TRUE(unreadable.empty() || unreadable.find("yli") != std::string::npos)
                    << unreadable;
            }
        }
    }
    // The writer keeps the first bad text and its place.
    ItemWriter out;
    // endRecord is not an item, so the bad byte is item 3. The overlong text after it does not
    // replace the first error.
    out.integer(1).text("hyvä").endRecord().text("\xFF").text(std::string(200, 'x'));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error("y.444").item, 3);
    EXPECT_NE(out.error("y.444").message().find("\"y.444\""), std::string::npos);
}

TEST(ItemWriter, WritesRecordsThatReadBack) {
    ItemWriter out;
    out.text("Aho, Iso Matti").number(0.85).integer(-12).endRecord();
    out.flag(true).flag(false).currency(Currency(1234.5678)).single(14.5F).endRecord();
    // Negative zero comes out as plain 0, and the double space inside the text is kept.
    out.text("rivi  kaksi").number(599999).number(-0.0).endRecord();
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.str(),
              "\"Aho, Iso Matti\",0.85,-12\r\n-1,0,1234.5678,14.5\r\n\"rivi  kaksi\",599999,0\r\n");

    ItemReader in(out.str(), "f.444");
    std::string name, second;
    double factor = 0, record = 1, zero = 1;
    int i = 0;
    // The flags start out reversed, so a read that leaves them alone is noticed.
    bool yes = false, no = true;
    Currency money;
    float pts = 0;
    // The reads follow the order of the writes and need no step for the ends of records.
    ASSERT_TRUE(in.text(name, "") && in.number(factor, "") && in.integer(i, "") &&
                in.flag(yes, "") && in.flag(no, "") && in.currency(money, "") &&
                in.single(pts, "") && in.text(second, "") && in.number(record, "") &&
                in.number(zero, "") && in.finish())
        << in.error().message();
    EXPECT_EQ(name, "Aho, Iso Matti");
    EXPECT_EQ(factor, 0.85);
    EXPECT_EQ(i, -12);
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    EXPECT_EQ(money.raw(), 12345678);
    EXPECT_EQ(pts, 14.5F);
    EXPECT_EQ(record, 599999);
}

// Every text the format cannot hold is refused the same way, quotes and line ends as much as
// tabs, zero bytes and bytes that are not UTF-8: the writer names the item and why.
TEST(ItemWriter, RefusesEveryTextTheFormatCannotHold) {
    const std::pair<std::string, const char*> cases[] = {
        {"Iso \"Matti\"", "tekstissä on lainausmerkki"},
        {"rivi\r\nkaksi", "tekstissä on rivinvaihto"},
        {"rivi\nkaksi", "tekstissä on rivinvaihto"},
        {"rivi\rkaksi", "tekstissä on rivinvaihto"},
        {"sarake\tkaksi", "tekstissä on ohjausmerkki"},
        {std::string("nolla\0tavu", 11), "tekstissä on ohjausmerkki"},
        {"Tall\xFFi", "teksti ei ole kelvollista UTF-8-merkistöä"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(problem);
        ItemWriter out;
        // The two good items make the bad text item 3. The quoted text after it is bad as well but
        // must not take over the error.
        out.integer(7).text("hyvä").endRecord().text(text).text("\"toinen\"");
        ASSERT_FALSE(out.ok());
        const FileError error = out.error("z.444");
        EXPECT_EQ(error.item, 3);
        EXPECT_EQ(error.expected, "teksti");
        // Position 0 means that the problem starts with this wording.
        EXPECT_EQ(error.problem.find(problem), 0U) << error.problem;
        EXPECT_NE(error.message().find("\"z.444\" on viallinen: kohta 3"), std::string::npos)
            << error.message();
        EXPECT_EQ(textProblem(text).find(problem), 0U);
    }
}

TEST(ItemWriter, RealsRoundTripExactly) {
    for (double v : {0.1, 1.0 / 3.0, 12345.678, -0.67, 1e-7, 2.5e12}) {
        ItemReader in(formatNumber(v), "f.444");
        double back = 0;
        ASSERT_TRUE(in.number(back, "")) << formatNumber(v);
        EXPECT_EQ(back, v) << formatNumber(v);
        // Numbers are written without an exponent, so 1e-7 and 2.5e12 have to come out in plain
        // digits and still read back as the very same double.
        EXPECT_EQ(formatNumber(v).find('e'), std::string::npos) << formatNumber(v);
    }
}

TEST(Currency, RoundsToFourDecimalsHalfToEven) {
    EXPECT_EQ(Currency(1.23455).raw(), 12346);  // not a tie in binary: nearest
    // Exact halves of a ten-thousandth go to the even neighbour.
    EXPECT_EQ(Currency(0.00005).raw(), 0);
    // Scaled by 10000 this is 3.5, which goes to 4, while the 0.5 above goes to 0. Rounding halves
    // away from zero would give 1 there and -3 for -0.00025.
    EXPECT_EQ(Currency(0.00035).raw(), 4);
    EXPECT_EQ(Currency(2.00015).raw(), 20002);
    EXPECT_EQ(Currency(-0.00025).raw(), -2);
    // toText drops trailing zeros, and the decimal point with them for a whole amount.
    EXPECT_EQ(Currency(85000000.0).toText(), "85000000");
    EXPECT_EQ(Currency(-0.5).toText(), "-0.5");
    EXPECT_EQ(Currency(-12.0625).toText(), "-12.0625");
    Currency money = 100;
    money -= 0.25;
    EXPECT_EQ(money.toText(), "99.75");
}

}  // namespace
}  // namespace kisapomo
