// Values, comparisons, and conditions made of them.
#include <cmath>

#include "base/text.h"
#include "host/failure.h"
#include "host/script/subject.h"
#include "host/system.h"

namespace corvane::host {
namespace {

using Test = std::function<bool()>;

constexpr double kRounding = 1e-9;

struct Operator {
    std::string_view sign;
    double (*apply)(double, double);
};

constexpr Operator kSums[] = {{"+", [](double a, double b) { return a + b; }},
                              {"-", [](double a, double b) { return a - b; }}};
constexpr Operator kProducts[] = {{"*", [](double a, double b) { return a * b; }},
                                  {"/", [](double a, double b) { return a / b; }}};
constexpr Operator kOrderings[] = {{"<", [](double a, double b) -> double { return a < b; }},
                                   {"<=", [](double a, double b) -> double { return a <= b; }},
                                   {">", [](double a, double b) -> double { return a > b; }},
                                   {">=", [](double a, double b) -> double { return a >= b; }}};

const Operator* take_operator(Words& words, std::span<const Operator> operators) {
    for (const Operator& candidate : operators) {
        if (words.take(candidate.sign)) return &candidate;
    }
    return nullptr;
}

std::function<double()> number_of(const Subject& subject) {
    if (!subject.number) throw Failure(subject.source + " is not a number");
    return subject.number;
}

std::function<std::string()> text_of(const Subject& subject) {
    if (!subject.text) throw Failure(subject.source + " is not a text");
    return subject.text;
}

Subject read_operand(Words& words) {
    if (words.peek().quoted) return {.text = [text = words.text("text")] { return text; }, .is_literal = true};
    if (words.next_is_number()) {
        return {.number = [number = words.number("value")] { return number; }, .is_literal = true};
    }
    const std::string keyword = words.text("value");
    for (const auto kinds : {state_subjects(), record_subjects(), gauge_subjects()}) {
        for (const SubjectKind& kind : kinds) {
            if (kind.keyword == keyword) return kind.read(words);
        }
    }
    throw Failure("unknown subject " + keyword);
}

Subject read_factor(Words& words) {
    const size_t start = words.position();
    Subject subject = read_operand(words);
    subject.source = words.since(start);
    return subject;
}

Subject read_chain(Words& words, std::span<const Operator> operators, Subject (*read_link)(Words&)) {
    const size_t start = words.position();
    Subject result = read_link(words);
    while (const Operator* operation = take_operator(words, operators)) {
        const Subject next = read_link(words);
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
    if (!left.number || !right.number || (left.text && right.text)) {
        return [wanted, a = text_of(left), b = text_of(right)] { return (a() == b()) == wanted; };
    }
    const double tolerance = (words.take("+-") ? words.number("tolerance") : 0) + kRounding;
    const bool is_angle = words.take("deg");
    return [=, a = left.number, b = right.number] {
        const double difference = std::abs(is_angle ? std::remainder(a() - b(), 360) : a() - b());
        return wanted ? difference <= tolerance : difference > tolerance;
    };
}

Test read_comparison(Words& words, Condition& condition) {
    if (words.take("not")) return [test = read_comparison(words, condition)] { return !test(); };
    const Subject left = read_noted_value(words, condition);
    if (words.take("=")) return read_equality(words, left, true, condition);
    if (words.take("!=")) return read_equality(words, left, false, condition);
    if (words.take("contains")) {
        return [a = text_of(left), b = text_of(read_noted_value(words, condition))] { return contains(a(), b()); };
    }
    if (left.number == nullptr) throw Failure(left.source + " needs =, != or contains");
    if (const Operator* ordering = take_operator(words, kOrderings)) {
        return [ordering, a = left.number, b = number_of(read_noted_value(words, condition))] {
            return ordering->apply(a(), b()) != 0;
        };
    }
    if (words.take("between")) {
        const auto low = number_of(read_noted_value(words, condition));
        words.require("and");
        const auto high = number_of(read_noted_value(words, condition));
        return [low, high, a = left.number] { return low() <= a() && a() <= high(); };
    }
    return [a = left.number] { return std::abs(a()) > 0; };
}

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

void require_linux(std::string_view what) {
    if (!os::kIsLinux) throw Skipped("only the Linux build records " + std::string(what));
}

Subject read_value(Words& words) { return read_chain(words, kSums, read_product); }

std::string value_text(const Subject& subject) {
    if (!subject.number) return quoted_text(subject.text());
    const double number = subject.number();
    return std::isnan(number) ? "nothing" : number_text(number);
}

std::string Condition::findings() const {
    std::string result;
    for (const Subject& subject : subjects) {
        result += "\n  " + subject.source + " is " + value_text(subject);
        const std::string evidence = subject.evidence ? subject.evidence() : "";
        if (!contains(result, evidence)) result += "; " + evidence;
    }
    return result;
}

Condition read_condition(Words& words) {
    Condition condition;
    const size_t start = words.position();
    condition.holds = read_alternatives(words, condition);
    condition.source = words.since(start);
    return condition;
}

}  // namespace corvane::host
