// A script line, cut into words and read from left to right. Whatever does not fit throws Failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_abi.h"

namespace corvane::host {

struct Word {
    std::string text;
    bool quoted = false;
};

std::vector<Word> cut_into_words(std::string_view line);
// Decimal or 0x hexadecimal; nothing unless the whole text is a number.
std::optional<double> as_number(const std::string& text);
// A count of "f" (frames), "s", "min" or "h", as a number of frames; nothing for another unit or a negative count.
std::optional<int64_t> frames_in(double count, std::string_view unit);
std::string not_a_duration(std::string_view words);
// For messages and printing: up to ten significant digits, without trailing zeros; NaN is "nothing".
std::string number_text(double number);
std::string quoted_text(std::string_view text);

class Words {
public:
    explicit Words(std::vector<Word> words) : words_(std::move(words)) {}

    bool done() const { return next_ == words_.size(); }
    // A blank word at the end.
    const Word& peek() const;
    bool next_is_number() const { return !peek().quoted && as_number(peek().text); }
    bool next_is(std::string_view keyword) const { return !peek().quoted && peek().text == keyword; }

    bool take(std::string_view keyword);
    void require(std::string_view keyword);
    // True for the first of the two.
    bool either(std::string_view yes, std::string_view no);
    // `what` names the word in the message when it is missing.
    std::string text(std::string_view what);
    std::vector<std::string> rest();
    double number(std::string_view what);
    int integer(std::string_view what);
    // "5s", "1.5min", "2h" or "3f" (frames), as a number of frames.
    int64_t duration();
    KeyEvent key_event();
    Token token();
    void finish() const;

    size_t position() const { return next_; }
    // The words read since that position, as they would be written.
    std::string since(size_t position) const;

private:
    std::vector<Word> words_;
    size_t next_ = 0;
};

std::string key_event_name(KeyEvent event);
// Throws for a word with a bracket in it: a value is a plain sum of products.
void refuse_brackets(const Word& word);

}  // namespace corvane::host
