/*
 * Expands a small macro language over XML. The walk copies each element and its children into the
 * target, except that a loop or a call puts its body there instead, with more names defined.
 * Values are handed down and not stored, so a name holds only inside the loop or call that sets
 * it. Placeholders in attributes and texts are filled in during the copying, by a plain look-up or
 * by a Formula, which has one method for each level of precedence.
 */
#include "Macros.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "Sources.h"

namespace assets {
namespace {

using Values = std::map<std::string, std::string>;

// Evaluates + - * / % and brackets over numbers and named values.
class Formula {
public:
    // Keeps references to both arguments, so it must not outlive them.
    Formula(const std::string& text, const Values& values) : text_(text), values_(values) {}

    double evaluate() {
        const double result = sum();
        // The string ends in a null character, so this checks that nothing is left over: "2 3"
        // stops before the 3 and fails. It also steps past the null, so nothing may be read
        // afterwards.
        if (!accept('\0')) fail();
        return result;
    }

private:
    double sum() {
        double result = product();
        // A loop, so that equal operators group from the left: 10-4-3 is 6-3 = 3. Each operand is
        // a whole product, which makes 2+3*4 come to 14.
        while (true) {
            if (accept('+')) {
                result += product();
            } else if (accept('-')) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        double result = factor();
        while (true) {
            if (accept('*')) {
                result *= factor();
            } else if (accept('/')) {
                result /= factor();
            } else if (accept('%')) {
                // Works on fractions too, and the result takes the sign of the left side: -7 % 3
                // is -1.
                result = std::fmod(result, factor());
            } else {
                return result;
            }
        }
    }

    double factor() {
        if (accept('-')) return -factor();
        if (!accept('(')) return operand();
        const double result = sum();
        if (!accept(')')) fail();
        return result;
    }

    double operand() {
        // The accept() calls before this have skipped the spaces. A name with a hyphen is cut at
        // the hyphen, so it can stand alone in braces but not within a formula.
        const size_t length = std::strcspn(text_.c_str() + at_, "+-*/%() ");
        std::string word = text_.substr(at_, length);
        at_ += length;
        // The value has to be a plain number, as it is not evaluated as a formula in turn.
        if (values_.contains(word)) word = values_.at(word);
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        if (word.empty() || *end != '\0') fail();
        return number;
    }

    bool accept(char wanted) {
        while (text_[at_] == ' ') ++at_;
        if (text_[at_] != wanted) return false;
        ++at_;
        return true;
    }

    [[noreturn]] void fail() const { throw Error("cannot evaluate {" + text_ + "}"); }

    const std::string& text_;
    const Values& values_;
    size_t at_ = 0;
};

std::string valueOf(const std::string& placeholder, const Values& values) {
    // A known name comes first, so its value may be any text; only the rest must be arithmetic.
    if (values.contains(placeholder)) return values.at(placeholder);
    char number[32];
    // Ten digits hide binary rounding, and %g drops trailing zeros: 0.1+0.2 becomes 0.3, and 10/2
    // becomes 5.
    std::snprintf(number, sizeof number, "%.10g", Formula(placeholder, values).evaluate());
    return number;
}

std::string substitute(std::string text, const Values& values) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw Error("unclosed { in \"" + text + "\"");
        const std::string value = valueOf(text.substr(open + 1, close - open - 1), values);
        text.replace(open, close - open + 1, value);
        // Goes on behind the inserted value, so braces inside it are not expanded again.
        open += value.size();
    }
    return text;
}

// "1..3" and "1|2|3" are the same list.
std::vector<std::string> parseList(const std::string& text) {
    std::vector<std::string> items;
    if (int first = 0, last = 0; std::sscanf(text.c_str(), "%d..%d", &first, &last) == 2) {
        // A range that runs downwards, such as 3..1, gives an empty list.
        for (int number = first; number <= last; ++number) items.push_back(std::to_string(number));
        return items;
    }
    // The added bar makes an empty last item count: "a|" gives "a" and an empty item.
    std::istringstream stream(text + '|');
    for (std::string item; std::getline(stream >> std::ws, item, '|');) items.push_back(item);
    return items;
}

}  // namespace

void Macros::expand(pugi::xml_node sheet, pugi::xml_node target) {
    // Done before the walk, so a template may be applied above the place where it is defined. A
    // later template with the same id replaces the earlier one.
    for (const auto node : sheet.children("template")) templates_[node.attribute("id").value()] = node;
    expandChildren(sheet, target, {});
}

void Macros::expandChildren(pugi::xml_node parent, pugi::xml_node target, const Values& values) {
    for (const auto child : parent.children()) expandNode(child, target, values);
}

void Macros::expandNode(pugi::xml_node node, pugi::xml_node target, const Values& values) {
    const std::string tag = node.name();
    if (tag == "template") return;
    if (tag == "for") return expandLoop(node, target, values);
    if (tag == "apply") return expandCall(node, target, values);
    if (node.type() != pugi::node_element) {
        target.append_child(pugi::node_pcdata).set_value(substitute(node.value(), values).c_str());
        return;
    }
    auto copy = target.append_child(node.name());
    for (const auto attribute : node.attributes()) {
        copy.append_attribute(attribute.name()) = substitute(attribute.value(), values).c_str();
    }
    expandChildren(node, copy, values);
}

// `values` is a copy, so the loop's names are gone after it.
void Macros::expandLoop(pugi::xml_node loop, pugi::xml_node target, Values values) {
    std::map<std::string, std::vector<std::string>> lists;
    for (const auto attribute : loop.attributes()) {
        // No name is set until all lists are read, so a list that uses the name of another list in
        // this loop sees the outer value.
        lists[attribute.name()] = parseList(substitute(attribute.value(), values));
    }
    // The first attribute sets the number of rounds and the others must match. With x="1..3" and
    // y="a|b|c", the second round has x = 2 and y = b.
    const size_t rounds = lists[loop.first_attribute().name()].size();
    for (size_t round = 0; round < rounds; ++round) {
        for (const auto& [name, items] : lists) {
            if (items.size() != rounds) throw Error("<for> list \"" + name + "\" differs in length");
            values[name] = items[round];
        }
        expandChildren(loop, target, values);
    }
}

void Macros::expandCall(pugi::xml_node call, pugi::xml_node target, const Values& values) {
    const std::string id = substitute(call.attribute("template").value(), values);
    if (!templates_.contains(id)) throw Error("unknown template \"" + id + "\"");
    const auto body = templates_.at(id);
    // Later layers win: the caller's values, then the template's attributes as presets, then those
    // of the call.
    Values arguments = values;
    for (const auto preset : body.attributes()) arguments[preset.name()] = preset.value();
    // Filled in from the caller's values, not from the presets: with w = 10 outside, w="{w*2}"
    // passes 20.
    for (const auto given : call.attributes()) arguments[given.name()] = substitute(given.value(), values);
    expandChildren(body, target, arguments);
}

}  // namespace assets
