// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/cribtool/cardtext.h"

#include <algorithm>
#include <cctype>

namespace {

// The positions in these two strings make up the card code, so a change of order here changes the
// codes.
const std::string Ranks = "A23456789TJQK";
const std::string Suits = "DHSC";

std::string Upper(std::string Text) {
    for (char &c : Text) {
        // toupper is undefined for a negative char, hence the step through unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return Text;
}

} // namespace

std::string Shortened(const std::string &Text) {
    constexpr size_t Most = 20;
    return Text.size() <= Most ? Text : Text.substr(0, Most) + "...";
}

int ParseCard(const std::string &Text) {
    std::string Card = Upper(Text);
    // "10c" becomes "TC" here, so the lookups below need to handle just two characters.
    if (Card.size() == 3 && Card.compare(0, 2, "10") == 0) {
        Card = "T" + Card.substr(2);
    }
    size_t Rank = Card.size() == 2 ? Ranks.find(Card[0]) : std::string::npos;
    size_t Suit = Card.size() == 2 ? Suits.find(Card[1]) : std::string::npos;
    if (Rank == std::string::npos || Suit == std::string::npos) {
        throw InputError("unknown card \"" + Shortened(Text) +
                         "\" (write rank then suit, e.g. 5H, TC, 10c)");
    }
    // Codes run from 1 to 52. 5H has rank position 4 and suit position 1: 13 * 1 + 4 + 1 = 18.
    // CardText goes back from 17: 17 % 13 = 4, 17 / 13 = 1.
    return static_cast<int>(13 * Suit + Rank + 1);
}

std::string CardText(int Card) {
    return {Ranks[(Card - 1) % 13], Suits[(Card - 1) / 13]};
}

std::vector<int> ParseCards(const std::vector<std::string> &Texts, std::vector<int> &Used) {
    std::vector<int> Cards;
    for (const std::string &Text : Texts) {
        int Card = ParseCard(Text);
        if (std::find(Used.begin(), Used.end(), Card) != Used.end()) {
            throw InputError("card " + CardText(Card) + " is given twice");
        }
        // Used grows inside the loop, so a repeat within Texts is caught like one from an earlier
        // call.
        Used.push_back(Card);
        Cards.push_back(Card);
    }
    return Cards;
}

std::string CardList(const int *Cards, int Num) {
    std::string Text;
    for (int i = 1; i <= Num; i++) {
        Text += " " + CardText(Cards[i]);
    }
    return Text;
}
