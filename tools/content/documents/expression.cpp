/*
 * Works out arithmetic by recursive descent, computing while it reads. Evaluate sets up an
 * Evaluator, whose Whole calls Sum, which calls Product, which calls Factor; a bracket leads back
 * to Sum. They share `_rest`, the text not yet read, and each takes its own part off the front.
 */
#include "content/documents/expression.h"

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace tessaly::content {
namespace {

const std::map<std::string_view, double (*)(double)> kFunctions = {
    {"sin", std::sin}, {"cos", std::cos}, {"abs", std::fabs}, {"sqrt", std::sqrt}, {"floor", std::floor}};

class Evaluator {
 public:
  Evaluator(std::string_view expression, const base::Value& parameters)
      : _expression(expression), _rest(expression), _parameters(parameters) {}

  // Text left over is an error: in `2x`, Number takes the 2 and the x remains. The infinity of
  // `1/0` and the NaN of `sqrt(-1)` are caught here too.
  double Whole() {
    const double result = Sum();
    if (!_rest.empty() || !std::isfinite(result)) Fail();
    return result;
  }

 private:
  [[noreturn]] void Fail() const { throw base::FormatError("cannot work out " + std::string(_expression)); }

  // Skips spaces even when the symbol is not there, so a name or number can be read right after
  // it, and spaces at the end do not count as left over.
  bool Take(char symbol) {
    while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    if (!_rest.starts_with(symbol)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  // Works from the left, so `8 - 3 - 2` is 3.
  double Sum() {
    double sum = Product();
    while (true) {
      if (Take('+')) {
        sum += Product();
      } else if (Take('-')) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    double product = Factor();
    while (true) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        product /= Factor();
      } else {
        return product;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const double inner = Sum();
      if (!Take(')')) Fail();
      return inner;
    }
    const std::string_view name = _rest.substr(0, NameLength(_rest));
    if (name.empty() || std::isdigit(name[0])) return Number();
    _rest.remove_prefix(name.size());
    // A function takes just the next factor, so `sqrt 4 * 9` is 18. Its name wins over a parameter
    // of the same name, as does `pi`.
    if (kFunctions.contains(name)) return kFunctions.at(name)(Factor());
    return name == "pi" ? std::numbers::pi : Parameter(_parameters, name).AsReal();
  }

  double Number() {
    double number = 0;
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    if (error != std::errc()) Fail();
    _rest.remove_prefix(end - _rest.data());
    return number;
  }

  std::string_view _expression;
  std::string_view _rest;
  const base::Value& _parameters;
};

}  // namespace

double Evaluate(std::string_view expression, const base::Value& parameters) {
  return Evaluator(expression, parameters).Whole();
}

std::size_t NameLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_')) {
    ++length;
  }
  return length;
}

const base::Value& Parameter(const base::Value& parameters, std::string_view name) {
  const base::Value* value = parameters.Find(name);
  if (!value) throw base::FormatError("unknown parameter '" + std::string(name) + "'");
  return *value;
}

}  // namespace tessaly::content
