// Values, comparisons, and conditions made of them.
#include <charconv>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "host/failure.h"
#include "host/script/subject.h"
#include "host/system.h"

namespace corvane::host {
namespace {

using Test = std::function<bool()>;

// Added to the tolerance of each numeric equality. Without it 0.1 + 0.2 = 0.3 would fail, as the
// sum of the doubles is about 5.6e-17 too high.
constexpr double kRounding = 1e-9;

// One shape for arithmetic and orderings alike; the orderings give 1 or 0 as a double.
struct Operator {
    std::string_view sign;
    double (*apply)(double, double);
};

constexpr Operator kSums[] = {{"+", [](double a, double b) { return a + b; }},
                              {"-", [](double a, double b) { return a - b; }}};
// Dividing by zero gives an infinity or NaN and doesn't stop the script here.
constexpr Operator kProducts[] = {{"*", [](double a, double b) { return a * b; }},
                                  {"/", [](double a, double b) { return a / b; }}};
constexpr Operator kOrderings[] = {{"<", [](double a, double b) -> double { return a < b; }},
                                   {"<=", [](double a, double b) -> double { return a <= b; }},
                                   {">", [](double a, double b) -> double { return a > b; }},
                                   {">=", [](double a, double b) -> double { return a >= b; }}};

// Null when the next word is none of these signs, which is what ends a chain in read_chain.
const Operator* take_operator(Words& words, std::span<const Operator> operators) {
    for (const Operator& candidate : operators) {
        if (words.take(candidate.sign)) return &candidate;
    }
    return nullptr;
}

// Returns the function and not its value, so a condition reads the value anew at each test. The
// wrong kind of subject is refused earlier, while the line is being read.
std::function<double()> number_of(const Subject& subject) {
    if (!subject.number) throw Failure(subject.source + " is not a number");
    return subject.number;
}

std::function<std::string()> text_of(const Subject& subject) {
    if (!subject.text) throw Failure(subject.source + " is not a text");
    return subject.text;
}

// Declared ahead because read_operand and read_factor call each other: text_of takes a factor as
// its argument.
Subject read_factor(Words& words);

// For a command, which acts on what a value is when the line runs.
double number_now(const Subject& value) {
    const double number = number_of(value)();
    // NaN stands for a missing value, such as the position of a text that isn't drawn. A condition
    // may hold one, but a command can't act on it.
    if (std::isnan(number)) throw Failure(value.source + " is nothing");
    return number;
}

// A quoted word is never a keyword. The tables are searched in this order and the first match
// wins, so a keyword in an earlier table hides the same one in a later table.
const SubjectKind* subject_kind(const Word& word) {
    if (word.quoted) return nullptr;
    for (const auto kinds : {state_subjects(), record_subjects(), gauge_subjects()}) {
        for (const SubjectKind& kind : kinds) {
            if (kind.keyword == word.text) return &kind;
        }
    }
    return nullptr;
}

bool starts_value(const Words& words) {
    return words.next_is_number() || words.next_is("text_of") || subject_kind(words.peek());
}

// Forms are tried from the most certain to the least: quoted text, number, text_of, then a
// keyword. Literals are marked so that findings can leave them out.
Subject read_operand(Words& words) {
    if (words.peek().quoted) return {.text = [text = words.text("text")] { return text; }, .is_literal = true};
    if (words.next_is_number()) {
        return {.number = [number = words.number("value")] { return number; }, .is_literal = true};
    }
    if (words.take("text_of")) {
        // Takes a single factor, not a whole sum. The result offers a text and no number, which
        // makes an equality compare texts even if the subject has a number as well.
        const Subject subject = read_factor(words);
        return {.text = text_of(subject), .evidence = subject.evidence};
    }
    if (const SubjectKind* kind = subject_kind(words.peek())) {
        // Takes the keyword itself, so that the kind's reader starts at its first argument.
        words.text("value");
        return kind->read(words);
    }
    refuse_brackets(words.peek());
    throw Failure("unknown subject " + words.text("value"));
}

Subject read_factor(Words& words) {
    const size_t start = words.position();
    Subject subject = read_operand(words);
    subject.source = words.since(start);
    return subject;
}

// Chains group from the left: 10 - 2 - 3 is (10 - 2) - 3 = 5. Each step wraps the functions of the
// steps before it, so calling the outermost reads all operands afresh. Without an operator the
// single link comes back unchanged, with its text and evidence.
Subject read_chain(Words& words, std::span<const Operator> operators, Subject (*read_link)(Words&)) {
    const size_t start = words.position();
    Subject result = read_link(words);
    while (const Operator* operation = take_operator(words, operators)) {
        const Subject next = read_link(words);
        // Only a number and its source survive an operation. The literal mark is lost too, so 2 *
        // 3 appears in findings while 6 does not.
        result = {
            .number = [operation, a = number_of(result), b = number_of(next)] { return operation->apply(a(), b()); },
            .source = words.since(start)};
    }
    return result;
}

Subject read_product(Words& words) { return read_chain(words, kProducts, read_factor); }

Subject read_noted_value(Words& words, Condition& condition) {
    Subject subject = read_value(words);
    if (!subject.is_literal) condition.subjects.push_back(subject);
    return subject;
}

Test read_equality(Words& words, const Subject& left, bool wanted, Condition& condition) {
    const Subject right = read_noted_value(words, condition);
    // Numbers are compared only if both sides have one and they don't both have a text. Otherwise
    // both must offer a text, and text_of refuses the line if one doesn't.
    if (!left.number || !right.number || (left.text && right.text)) {
        return [wanted, a = text_of(left), b = text_of(right)] { return (a() == b()) == wanted; };
    }
    const double tolerance = (words.take("+-") ? read_number(words, "tolerance") : 0) + kRounding;
    const bool is_angle = words.take("deg");
    return [=, a = left.number, b = right.number] {
        // The remainder is the shortest turn between two angles: 359 against 1 differs by 358,
        // which becomes -2 and so a difference of 2.
        const double difference = std::abs(is_angle ? std::remainder(a() - b(), 360) : a() - b());
        // Written as two comparisons, not as one and its negation, so that NaN is neither equal
        // nor different.
        return wanted ? difference <= tolerance : difference > tolerance;
    };
}

Test read_comparison(Words& words, Condition& condition) {
    // Covers one comparison only: "not a and b" means (not a) and b. It inverts the result as it
    // stands, so "not x > 3" holds when x is NaN, whereas "x <= 3" doesn't.
    if (words.take("not")) return [test = read_comparison(words, condition)] { return !test(); };
    const Subject left = read_noted_value(words, condition);
    if (words.take("=")) return read_equality(words, left, true, condition);
    if (words.take("!=")) return read_equality(words, left, false, condition);
    if (words.take("contains")) {
        return [a = text_of(left), b = text_of(read_noted_value(words, condition))] { return contains(a(), b()); };
    }
    // A bare text is neither true nor false. Printing only needs it noted as a subject, so there
    // the test is simply true.
    if (left.number == nullptr) {
        if (condition.printing) return [] { return true; };
        throw Failure(left.source + " needs =, != or contains");
    }
    if (const Operator* ordering = take_operator(words, kOrderings)) {
        return [ordering, a = left.number, b = number_of(read_noted_value(words, condition))] {
            return ordering->apply(a(), b()) != 0;
        };
    }
    if (words.take("between")) {
        const auto low = number_of(read_noted_value(words, condition));
        // This "and" belongs to the range and is taken here, before read_conjunction could see it
        // as the start of another comparison. Both ends are included.
        words.require("and");
        const auto high = number_of(read_noted_value(words, condition));
        return [low, high, a = left.number] { return low() <= a() && a() <= high(); };
    }
    // A bare number holds when it isn't zero. NaN does not hold, which a plain != 0 would let
    // through.
    return [a = left.number] { return std::abs(a()) > 0; };
}

// Conjunctions are the parts of alternatives, so "a or b and c" means a or (b and c). Testing
// stops at the first part that decides, but the subjects of all parts were noted on reading and
// appear in findings.
Test read_conjunction(Words& words, Condition& condition) {
    Test first = read_comparison(words, condition);
    if (!words.take("and")) return first;
    return [first, others = read_conjunction(words, condition)] { return first() && others(); };
}

Test read_alternatives(Words& words, Condition& condition) {
    Test first = read_conjunction(words, condition);
    if (!words.take("or")) return first;
    return [first, others = read_alternatives(words, condition)] { return first() || others(); };
}

}  // namespace

// Throws a type other than Failure, so a caller can tell a line that can't run on this system from
// one that went wrong.
void require_linux(std::string_view what) {
    if (!os::kIsLinux) throw Skipped("only the Linux build records " + std::string(what));
}

// A sum is a chain of products, which makes 2 + 3 * 4 come to 14.
Subject read_value(Words& words) { return read_chain(words, kSums, read_product); }

double read_number(Words& words, std::string_view what) {
    if (!starts_value(words)) return words.number(what);  // which says what is wrong
    return number_now(read_value(words));
}

int read_integer(Words& words, std::string_view what) { return to_int(read_number(words, what)); }

int64_t read_duration(Words& words) {
    refuse_brackets(words.peek());
    if (!starts_value(words)) return words.duration();
    const size_t start = words.position();
    const double count = read_number(words, "duration");
    // The unit is only peeked at until the duration is accepted. A quoted word is refused there
    // even if its text names a unit.
    const std::optional<int64_t> frames = frames_in(count, words.peek().text);
    if (!frames || words.peek().quoted) throw Failure(not_a_duration(words.since(start)));
    words.text("unit");
    return *frames;
}

// Only a number starts an expression here; a word that is also a subject's keyword is taken as
// plain text. A lone number comes back as it was written, so 1.50 keeps its last digit. A computed
// one gets the shortest digits that read back the same, which fit in 32 characters.
std::string read_setting(Words& words, std::string_view what) {
    refuse_brackets(words.peek());
    if (!words.next_is_number()) return words.text(what);
    const Subject value = read_value(words);
    if (value.is_literal) return value.source;
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number_now(value)).ptr};
}

std::string value_text(const Subject& subject) {
    return subject.number ? number_text(subject.number()) : quoted_text(subject.text());
}

std::string Condition::findings() const {
    std::string result;
    for (const Subject& subject : subjects) {
        result += "\n  " + subject.source + " is " + value_text(subject);
        // Printing shows the marks that passed the filters. A failure shows all the evidence, so
        // that the reader sees what was there instead.
        const auto& shown = printing && subject.matches ? subject.matches : subject.evidence;
        const std::string evidence = shown ? shown() : "";
        // Two subjects on one display bring the same listing, which is added just once. Empty
        // evidence adds nothing.
        if (!contains(result, evidence)) result += "; " + evidence;
    }
    return result;
}

// Reading the test fills condition.subjects as it goes, and the source can be cut out only
// afterwards. The finished test may keep pointers to instances, so the condition must not outlive
// the panel it was read against.
Condition read_condition(Words& words, bool printing) {
    Condition condition{.printing = printing};
    const size_t start = words.position();
    condition.holds = read_alternatives(words, condition);
    condition.source = words.since(start);
    return condition;
}

}  // namespace corvane::host
