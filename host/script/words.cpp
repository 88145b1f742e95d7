// Words, numbers, durations and the names of key events and tokens.
#include "host/script/words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "base/number.h"
#include "base/text.h"
#include "host/aircraft.h"
#include "host/failure.h"
#include "platform/key_events.h"
#include "platform/tokens.h"

namespace corvane::host {
namespace {

struct NamedNumber {
    std::string_view name;
    uint32_t number;
};

// Turns an entry of the platform's lists into a table row, with the name as text through #. Names
// and numbers thus come from one list and cannot drift apart.
#define CORVANE_NAMED_NUMBER(name, number) {#name, number},
constexpr NamedNumber kKeyEvents[] = {CORVANE_KEY_EVENTS(CORVANE_NAMED_NUMBER)};
constexpr NamedNumber kTokens[] = {CORVANE_TOKENS(CORVANE_NAMED_NUMBER)};
#undef CORVANE_NAMED_NUMBER

// Frames per unit. No unit ends with another, so Words::duration may try them in any order.
constexpr NamedNumber kTimeUnits[] = {{"f", 1},
                                      {"s", aircraft::kTicksPerSecond},
                                      {"min", 60 * aircraft::kTicksPerSecond},
                                      {"h", 3600 * aircraft::kTicksPerSecond}};

// A number is passed on without a look at the table, so a script can use one that has no name
// here. A quoted word is taken as a name even if it looks like a number.
uint32_t name_or_number(Words& words, std::span<const NamedNumber> table, const std::string& what) {
    if (words.next_is_number()) return words.integer(what);
    const std::string name = words.text(what);
    const auto found = std::ranges::find(table, name, &NamedNumber::name);
    if (found == table.end()) throw Failure("unknown " + what + " " + name);
    return found->number;
}

// Takes one character of a quoted text off `rest`. A backslash that starts no escape stands for itself.
char take_character(std::string_view& rest) {
    // The last entry is no backslash escape: it turns the two UTF-8 bytes of the degree sign into
    // the single byte B0. quoted_text does the reverse.
    constexpr std::pair<std::string_view, char> kEscapes[] = {{"\\\"", '"'}, {"\\\\", '\\'}, {"\\n", '\n'},
                                                              {"\\r", '\r'}, {"\\t", '\t'},  {"\xC2\xB0", '\xB0'}};
    const auto take = [&](size_t count, char result) {
        rest.remove_prefix(count);
        return result;
    };
    for (const auto& [escape, character] : kEscapes) {
        if (rest.starts_with(escape)) return take(escape.size(), character);
    }
    // Two hexadecimal digits must follow: \x41 takes four characters and gives 'A'. If they do not
    // form a number, the backslash is taken alone and the rest is read as ordinary characters.
    if (rest.starts_with("\\x") && rest.size() >= 4) {
        if (const auto code = as_number("0x" + mid(rest, 2, 2))) return take(4, static_cast<char>(to_int(*code)));
    }
    return take(1, rest[0]);
}

}  // namespace

std::vector<Word> cut_into_words(std::string_view line) {
    std::vector<Word> words;
    // A # ends the line only where a word would start; inside a word or a quoted text it is an
    // ordinary character. The line set state title "A #1" # note gives four words, the last being
    // A #1.
    while (!(line = trim(line)).empty() && line[0] != '#') {
        if (line[0] != '"') {
            words.push_back({std::string(next_token(line, " \t"))});
            continue;
        }
        std::string text;
        // An escaped quote is taken whole by take_character, so the loop condition never meets it
        // as the closing one. The test for an empty line must come before that call, which reads
        // the first character.
        for (line.remove_prefix(1); !line.starts_with('"'); text += take_character(line)) {
            if (line.empty()) throw Failure("a closing quote is missing");
        }
        line.remove_prefix(1);
        // The mark stays with the word, so that a quoted "5" or "with" is not mistaken for a
        // number or a keyword by next_is_number and take.
        words.push_back({text, true});
    }
    return words;
}

std::optional<double> as_number(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "5s" leaves *end at 's' and is
    // refused. An empty text ends at once without such a character and needs its own test.
    if (text.empty() || *end) return std::nullopt;
    return number;
}

// Whole numbers below this print with all their digits, larger ones with ten significant digits.
constexpr double kLargestWholeShown = 1e15;

// Ten significant digits hide the binary rounding of a sum, and nothing that a display or a file shows.
std::string number_text(double number) {
    if (std::isnan(number)) return "nothing";
    if (number == 0) return "0";  // not "-0"
    // 12345678901 prints in full here, where ten significant digits would give 1.23456789e+10. A
    // fraction goes on to the next line: 0.1 + 0.2 prints as 0.3.
    if (number == std::trunc(number) && std::abs(number) < kLargestWholeShown) return format("%.0f", number);
    return format("%.10g", number);
}

void refuse_brackets(const Word& word) {
    if (!word.quoted && word.text.find_first_of("()") != std::string::npos) {
        throw Failure("brackets are not supported: work that part out first with let");
    }
}

std::optional<int64_t> frames_in(double count, std::string_view unit) {
    const auto found = std::ranges::find(kTimeUnits, unit, &NamedNumber::name);
    // Written as !(count >= 0) so that NaN is refused together with negative counts; count < 0
    // would let it through.
    if (found == std::end(kTimeUnits) || !(count >= 0)) return std::nullopt;
    return to_int(count * found->number + 0.5);
}

std::string not_a_duration(std::string_view words) {
    return "expected a duration such as 5s, 2min or 3f, not " + quoted_text(words);
}

// Only the degree sign is converted; other characters, quotes included, go out as they are.
std::string quoted_text(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) result += c == '\xB0' ? "\xC2\xB0" : std::string(1, c);
    return result + '"';
}

// The blank word lets callers look ahead without asking for the end first: it is unquoted and
// empty, so it is no number and matches no keyword.
const Word& Words::peek() const {
    static const Word kNone;
    return done() ? kNone : words_[next_];
}

// Moves on only after a match, so a reader can try one keyword after another on the same word.
bool Words::take(std::string_view keyword) {
    if (!next_is(keyword)) return false;
    ++next_;
    return true;
}

void Words::require(std::string_view keyword) {
    if (take(keyword)) return;
    throw Failure("expected " + quoted_text(keyword) + (done() ? " at the end" : ", not " + quoted_text(peek().text)));
}

bool Words::either(std::string_view yes, std::string_view no) {
    if (take(yes)) return true;
    if (take(no)) return false;
    throw Failure("expected " + quoted_text(yes) + " or " + quoted_text(no));
}

std::string Words::text(std::string_view what) {
    if (done()) throw Failure("missing " + std::string(what));
    return words_[next_++].text;
}

std::vector<std::string> Words::rest() {
    std::vector<std::string> texts;
    while (!done()) texts.push_back(words_[next_++].text);
    return texts;
}

double Words::number(std::string_view what) {
    // Looks at the word before it is taken, so that a bracket gets its own message and not the one
    // about an expected number.
    refuse_brackets(peek());
    const std::string word = text(what);
    const std::optional<double> value = as_number(word);
    if (!value) throw Failure("expected a number for the " + std::string(what) + ", not " + quoted_text(word));
    return *value;
}

int Words::integer(std::string_view what) { return to_int(number(what)); }

// Reads a single word. "1.5min" ends with "min", which leaves 1.5 for frames_in; a unit without a
// count, such as "s", leaves an empty text and fails.
int64_t Words::duration() {
    const std::string word = text("duration");
    for (const auto& [unit, frames] : kTimeUnits) {
        if (!word.ends_with(unit)) continue;
        const std::optional<double> count = as_number(word.substr(0, word.size() - unit.size()));
        if (const std::optional<int64_t> result = count ? frames_in(*count, unit) : std::nullopt) return *result;
    }
    throw Failure(not_a_duration(word));
}

KeyEvent Words::key_event() { return KeyEvent{name_or_number(*this, kKeyEvents, "key event")}; }
Token Words::token() { return Token{name_or_number(*this, kTokens, "token")}; }

void Words::finish() const {
    if (!done()) throw Failure("unexpected " + quoted_text(peek().text));
}

// Quoted words get their quotes back, and one space stands between words however many the script
// had.
std::string Words::since(size_t position) const {
    std::string result;
    for (; position < next_; ++position) {
        const Word& word = words_[position];
        result += (result.empty() ? "" : " ") + (word.quoted ? quoted_text(word.text) : word.text);
    }
    return result;
}

// A number without a name is written as decimal digits, so there is a text for any event.
std::string key_event_name(KeyEvent event) {
    const auto number = static_cast<uint32_t>(event);
    const auto found = std::ranges::find(kKeyEvents, number, &NamedNumber::number);
    return found == std::end(kKeyEvents) ? std::to_string(number) : std::string(found->name);
}

}  // namespace corvane::host
