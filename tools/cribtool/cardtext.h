// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Cards as players write them: rank A 2 .. 9 T (or 10) J Q K, then suit D H S C, either case.
#include <stdexcept>
#include <string>
#include <vector>

// A mistake in what the user typed; its message is the one line cribtool prints.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A word the user typed, as a complaint echoes it: cut to a length that reads on one line.
std::string Shortened(const std::string &Text);

int ParseCard(const std::string &Text); // the card code; InputError if it is no card
std::string CardText(int Card);         // "5H", "TC"

// Every card of Texts, each given once (across Used too, which collects them).
std::vector<int> ParseCards(const std::vector<std::string> &Texts, std::vector<int> &Used);
// Positions 1..Num of a card array, each card after a blank.
std::string CardList(const int *Cards, int Num);
