// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreen_test.h"

#include "textscreens/instructions.h"

#include <cctype>
#include <cstdlib>

namespace {

// Checks the delivered instructions three ways: the file by itself, the file as the viewer shows
// it, and the tool that builds such a file from a source text. The file has no line ends; a row is
// a fixed slice of 64 characters, and a page is 19 such slices. Row relies on this to cut out the
// text that the first two tests check.
constexpr int LineLength = 64, PageLines = 19, NumPages = 8;

std::string DeliveredText() {
    return ReadBytes((support::RunDir() / "instrcr.dat").string());
}

std::string Row(const std::string &text, int row) {
    // Row 19, the first of page 2, starts at character 1216. substr throws when the start lies
    // beyond the text, so the tests assert the size before they call this.
    return text.substr(static_cast<size_t>(row) * LineLength, LineLength);
}

bool IsWordCharacter(char c) {
    // isalnum is undefined for negative values, which a plain char may hold.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

} // namespace

TEST(InstructionsData, EightPagesOfNineteenRowsThatReadWell) {
    const std::string text = DeliveredText();
    ASSERT_EQ(text.size(), 9728u) << "8 pages of 19 rows of 64 characters";
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        // A slash is refused along with control characters, because the viewer shows it as a
        // blank.
        ASSERT_TRUE(c >= ' ' && c <= '~' && c != '/') << "character " << k << " is " << int(c);
    }
    for (int page = 1; page <= NumPages; ++page) {
        const std::string heading = "PAGE " + std::to_string(page) + " OF 8";
        EXPECT_NE(Row(text, (page - 1) * PageLines).find(heading), std::string::npos)
            << "page " << page << " begins with its heading";
        // Stops one row before the page's end, so that a page's last row is not compared with the
        // next page's heading.
        for (int row = (page - 1) * PageLines; row < page * PageLines - 1; ++row) {
            EXPECT_FALSE(IsWordCharacter(Row(text, row).back()) &&
                         IsWordCharacter(Row(text, row + 1).front()))
                << "a word is cut between rows " << row + 1 << " and " << row + 2 << ":\n"
                << Row(text, row) << "\n"
                << Row(text, row + 1);
        }
    }
    for (const char *topic :
         {"LAY AWAY CARDS", "PLAY A CARD", "GO", "REARRANGE CARDS", "SHOW", "MENU", "his heels",
          "fifteen", "31", "last card", "FLUSH", "NOBS", "121"}) {
        EXPECT_NE(text.find(topic), std::string::npos) << topic;
    }
}

class InstructionsPages : public TextScreenTest {};

TEST_F(InstructionsPages, ViewerShowsEveryPageOfTheDeliveredText) {
    const std::string text = DeliveredText();
    ASSERT_EQ(text.size(), 9728u);
    WriteBytes("instrcr.dat", text);
    for (int page = 0; page < NumPages; ++page) {
        // PgDn is read as two codes, 0 and 81, so page index n is waiting at read 2n, and the last
        // page at read 14.
        SavePictureAt(2 * page, "instructions_page" + std::to_string(page + 1) + ".png");
    }
    Keys(PgDn * (NumPages - 1) + std::vector<int>{Enter});
    ASSERT_EQ(Run(DisplayInstructions), -1);
    for (int page = 0; page < NumPages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const Screen &shown = shots[2 * page];
        for (int row = 0; row < PageLines; ++row) {
            ASSERT_EQ(Cells(shown, 2 + row, 9, 72), Row(text, page * PageLines + row));
        }
    }
}

class InstructionsBuild : public TextScreenTest {};

TEST_F(InstructionsBuild, RowsThatDoNotFitStopTheBuild) {
    const std::string row(64, 'x');
    auto rows = [&](int count, const std::string &last = "") {
        std::string source;
        // Full and short rows take turns for count - 1 rows, then the last one follows: rows(152)
        // starts with 64 x's, then "short".
        for (int n = 1; n < count; ++n) {
            source += (n % 2 ? row : std::string("short")) + "\n";
        }
        return source + (last.empty() ? row : last) + "\n";
    };
    struct Case {
        const char *what;
        std::string source;
        bool builds;
    } cases[] = {
        {"152 rows of at most 64 characters", rows(152), true},
        {"151 rows", rows(151), false},
        {"153 rows", rows(153), false},
        {"a row of 65 characters", rows(152, row + "y"), false},
        {"a tab in a row", rows(152, "a\tb"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the output of the case before, so that a file found afterwards comes from this
        // build.
        std::filesystem::remove("instrcr.dat");
        WriteBytes("instructions.txt", c.source);
        const std::string command =
            "'" + std::string(MKINSTRUCTIONS) + "' instructions.txt instrcr.dat 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()) == 0, c.builds);
        const std::string built = ReadBytes("instrcr.dat");
        if (c.builds) {
            ASSERT_EQ(built.size(), 9728u);
            // A short row is filled with blanks to its 64 characters: 5 letters and 59 blanks.
            EXPECT_EQ(built.substr(0, 128), row + "short" + std::string(59, ' '));
        } else {
            EXPECT_FALSE(std::filesystem::exists("instrcr.dat")) << "no file from a bad source";
        }
    }
}
