// Reading JSON objects with many members: every key kept in file order, a repeated key found
// wherever it stands. Large enough that a reader quadratic in the keys takes tens of seconds
// (bench: BM_ReadJsonObject measures it).
#include <gtest/gtest.h>

#include <string>

#include "error_message.h"
#include "json.h"

namespace varnela {
namespace {

std::string objectOfKeys(std::size_t count) {
    std::string text = "{";
    for (std::size_t k = 0; k < count; ++k)
        text += (k ? ",\n\"k" : "\n\"k") + std::to_string(k) + "\": " + std::to_string(k);
    return text;
}

TEST(JsonObjects, AHundredThousandKeysKeepTheirOrderAndARepeatIsFound) {
    constexpr std::size_t kKeys = 100000;
    const std::string members = objectOfKeys(kKeys);
    const JsonValue value = parseJson(members + "\n}");
    const JsonValue::Object& object = value.asObject();
    ASSERT_EQ(object.size(), kKeys);
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}, kKeys / 2, kKeys - 1}) {
        EXPECT_EQ(object[k].first, "k" + std::to_string(k));
        EXPECT_EQ(object[k].second.asNumber(), static_cast<double>(k));
    }
    EXPECT_EQ(test::messageOf<JsonError>([&] { parseJson(members + ",\n\"k4711\": 0}"); }),
              "line " + std::to_string(kKeys + 2) +
                  ", column 1: the member \"k4711\" appears twice");
    // The same key in two objects is no repeat.
    EXPECT_NO_THROW(parseJson(R"([{"a": 1, "b": {"a": 2}}, {"a": 3}])"));
}

} // namespace
} // namespace varnela
