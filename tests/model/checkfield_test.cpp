// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modulo1.h"
#include "row_name.h"

namespace caldrina {
namespace {

// Feeds texts to the field check of Modulo1, then looks at the messages shown and the state left
// behind. A sink that only appends keeps the messages, so a test can tell silence from one message
// and from two. The table of texts goes through CheckField on a module whose messages are already
// set; CheckInput takes the messages as arguments and stores them along with the text. FieldError
// is the flag both leave: 1 after a refusal, 0 after a pass.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// The blank at the end is part of the text; whole strings are compared, so it must stay.
const std::string kMissing = "Hai dimenticato di scrivere la frequenza di taglio desiderata ft ";
const std::string kInvalid =
    "Errore di inserimento dati per la frequenza di taglio ft. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: "
    "1.23 , 1E-5 , 5E3";

// Passes speaks of the characters only, not of a well-formed number: "1.2.3", "-" and "e" pass.
// Missing is for the empty text alone; a single blank is already Invalid.
enum class Outcome { Passes, Missing, Invalid };

struct FieldCase {
    std::string name;
    std::string text;
    Outcome outcome;
};

// A module that has just refused another field, so a pass must clear the flag.
class CheckFieldTest : public ::testing::TestWithParam<FieldCase> {
protected:
    void SetUp() override
    {
        m.MsgMissing = kMissing;
        m.MsgInvalid = kInvalid;
        // Differs from every text in the table, so a check that stored its argument would show at
        // the end of the test.
        m.FieldText = "previous field";
        m.FieldError = 1;
    }

    Modulo1 m;
    RecordingSink sink;
};

TEST_P(CheckFieldTest, ShowsAtMostOneMessage)
{
    const FieldCase& c = GetParam();
    m.CheckField(c.text, sink);

    switch (c.outcome) {
    case Outcome::Passes:
        EXPECT_EQ(m.FieldError, 0);
        EXPECT_TRUE(sink.shown.empty());
        break;
    case Outcome::Missing:
        EXPECT_EQ(m.FieldError, 1);
        EXPECT_EQ(sink.shown, std::vector<std::string>{kMissing});
        break;
    case Outcome::Invalid:
        EXPECT_EQ(m.FieldError, 1);
        // Comparing the whole list checks the number of messages too: "a1b2c" has three bad
        // characters and still gives one message.
        EXPECT_EQ(sink.shown, std::vector<std::string>{kInvalid});
        break;
    }
    // The check looks, it does not store.
    EXPECT_EQ(m.FieldText, "previous field");
    EXPECT_EQ(m.MsgMissing, kMissing);
    EXPECT_EQ(m.MsgInvalid, kInvalid);
}

// The NUL row gives its length, 3, since a string built from a bare pointer would end at the NUL
// and pass as "1"; its literal is split because \0 followed by 2 would be read as one octal
// escape. The long rows make the check reach the last character: 100000 sevens pass, the same with
// an x added is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckFieldTest,
    ::testing::Values(
        FieldCase{"Empty", "", Outcome::Missing}, FieldCase{"OneBlank", " ", Outcome::Invalid},
        FieldCase{"Comma", "1,5", Outcome::Invalid},
        FieldCase{"TwoPoints", "1.2.3", Outcome::Passes},
        FieldCase{"MinusAlone", "-", Outcome::Passes},
        FieldCase{"ExponentAlone", "e", Outcome::Passes},
        FieldCase{"SignsOnly", "+-", Outcome::Passes}, FieldCase{"PlusSign", "+5", Outcome::Passes},
        FieldCase{"Exponent", "5E3", Outcome::Passes},
        FieldCase{"NegativeExponent", "1E-5", Outcome::Passes},
        FieldCase{"EveryAllowedCharacter", "0123456789eE.-+", Outcome::Passes},
        FieldCase{"DesignCaption", "-292.05E-02", Outcome::Passes},
        FieldCase{"ThreeBadCharacters", "a1b2c", Outcome::Invalid},
        FieldCase{"LeadingBlank", " 5", Outcome::Invalid},
        FieldCase{"TrailingBlank", "5 ", Outcome::Invalid},
        FieldCase{"Tab", "1\t2", Outcome::Invalid},
        FieldCase{"ExponentDReadButNotAllowed", "1D3", Outcome::Invalid},
        FieldCase{"UpperCaseOtherLetter", "1F3", Outcome::Invalid},
        FieldCase{"HexPrefix", "&H10", Outcome::Invalid},
        FieldCase{"EmbeddedNul",
                  std::string("1\0"
                              "2",
                              3),
                  Outcome::Invalid},
        FieldCase{"DegreeSign", "90°", Outcome::Invalid},
        FieldCase{"FullwidthDigit", "\xEF\xBC\x91", Outcome::Invalid},
        FieldCase{"ArabicIndicDigit", "\xD9\xA1", Outcome::Invalid},
        FieldCase{"LongDigits", std::string(100000, '7'), Outcome::Passes},
        FieldCase{"LongWithBadLast", std::string(100000, '7') + "x", Outcome::Invalid},
        FieldCase{"LongAllBad", std::string(40000, 'x'), Outcome::Invalid}),
    test::RowName{});

TEST(CheckInput, StoresTheFieldAndItsMessagesBeforeChecking)
{
    Modulo1 m;
    RecordingSink sink;

    EXPECT_TRUE(m.CheckInput("1000", kMissing, kInvalid, sink));
    EXPECT_EQ(m.FieldText, "1000");
    EXPECT_EQ(m.MsgMissing, kMissing);
    EXPECT_EQ(m.MsgInvalid, kInvalid);
    EXPECT_EQ(m.FieldError, 0);
    EXPECT_TRUE(sink.shown.empty());

    // One module and one sink serve all four calls, so the list grows: one message here, two after
    // the next call and still two at the end.
    EXPECT_FALSE(m.CheckInput("", "vuoto", "sbagliato", sink));
    EXPECT_EQ(m.FieldError, 1);
    EXPECT_EQ(m.FieldText, "");
    EXPECT_EQ(sink.shown, std::vector<std::string>{"vuoto"});

    // The next field starts afresh and its own message is the one shown.
    EXPECT_FALSE(m.CheckInput("1,5", kMissing, kInvalid, sink));
    EXPECT_EQ(m.FieldText, "1,5");
    EXPECT_EQ(sink.shown, (std::vector<std::string>{"vuoto", kInvalid}));

    EXPECT_TRUE(m.CheckInput("2", kMissing, kInvalid, sink));
    EXPECT_EQ(m.FieldError, 0);
    EXPECT_EQ(sink.shown.size(), 2U);
}

// Read before any call, so these values come from construction alone.
TEST(SharedState, StartsAtZero)
{
    const Modulo1 m;
    EXPECT_EQ(m.R1, 0.0);
    EXPECT_EQ(m.N, 0);
    EXPECT_TRUE(m.ModuloSamples.empty());
    EXPECT_TRUE(m.FieldText.empty());
    EXPECT_TRUE(m.MsgMissing.empty());
    EXPECT_TRUE(m.MsgInvalid.empty());
    EXPECT_EQ(m.FieldError, 0);
}

}  // namespace
}  // namespace caldrina
