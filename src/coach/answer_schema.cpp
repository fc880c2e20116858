/*
 * Builds fragments of JSON schemas as plain JSON values that nest into one another. objectSchema
 * fills the properties and the required list in one pass over the fields, so the two cannot
 * disagree.
 */
#include "coach/answer_schema.h"

namespace tovlin::coach {

json::Json objectSchema(const std::vector<std::pair<std::string, json::Json>>& fields, OtherFields other) {
    json::Json props = json::Json::object();
    json::Json required = json::Json::array();
    // Names must be unique: a repeated one keeps its last value in the properties but is listed
    // twice as required.
    for (const auto& [name, value] : fields) {
        props[name] = value;
        required.push_back(name);
    }
    json::Json o = json::Json::object();
    o["type"] = "object";
    o["properties"] = std::move(props);
    o["required"] = std::move(required);
    if (other == OtherFields::refused) o["additionalProperties"] = false;
    return o;
}

json::Json objectSchema(const std::map<std::string, json::Json>& properties) {
    return objectSchema(std::vector<std::pair<std::string, json::Json>>(properties.begin(), properties.end()),
                        OtherFields::refused);
}

json::Json stringSchema() {
    json::Json o = json::Json::object();
    o["type"] = "string";
    return o;
}

json::Json arraySchema(json::Json items) {
    json::Json o = json::Json::object();
    o["type"] = "array";
    o["items"] = std::move(items);
    return o;
}

}  // namespace tovlin::coach
