#pragma once

// The tint records of DayNightCycle: which shared material to colour and the colours it passes
// through over the day. In scene files a record is an object
//   {"Mat": "HouseWall", "colorValues": {"colorStartValue": ..., "colorPeakValue": ...,
//                                        "colorEndValue": ...}}
// (colours as everywhere else; missing keys keep their defaults). Include from .cpp files that
// declare such fields.

#include "engine/core/Color.h"
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

struct mColorValues {
    engine::Color colorStartValue = engine::Color::Black();  // hour 0
    engine::Color colorPeakValue = engine::Color::White();   // up to 60% of the day
    engine::Color colorEndValue = engine::Color::Black();    // hour 24
};

struct mMaterialColor {
    std::string Mat;  // a shared material name (MeshRenderer.sharedMaterial)
    mColorValues colorValues;
};

}  // namespace game

namespace engine::reflect {

template <>
struct Traits<game::mColorValues> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string Name() { return "colour values"; }
    static std::string Load(game::mColorValues& out, const nlohmann::json& v, FieldLoadContext& ctx) {
        if (!v.is_object()) return "expected an object of colours, got " + JsonTypeName(v);
        for (auto it = v.begin(); it != v.end(); ++it) {
            Color* slot = it.key() == "colorStartValue" ? &out.colorStartValue
                          : it.key() == "colorPeakValue" ? &out.colorPeakValue
                          : it.key() == "colorEndValue"  ? &out.colorEndValue
                                                         : nullptr;
            if (!slot) return "unknown colour value '" + it.key() + "'";
            std::string error = Traits<Color>::Load(*slot, it.value(), ctx);
            if (!error.empty()) return it.key() + ": " + error;
        }
        return {};
    }
    static nlohmann::json Save(const game::mColorValues& values) {
        return {{"colorStartValue", Traits<Color>::Save(values.colorStartValue)},
                {"colorPeakValue", Traits<Color>::Save(values.colorPeakValue)},
                {"colorEndValue", Traits<Color>::Save(values.colorEndValue)}};
    }
};

template <>
struct Traits<game::mMaterialColor> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string Name() { return "material colour"; }
    static std::string Load(game::mMaterialColor& out, const nlohmann::json& v, FieldLoadContext& ctx) {
        if (!v.is_object()) return "expected an object with Mat and colorValues, got " + JsonTypeName(v);
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == "Mat") {
                std::string error = Traits<std::string>::Load(out.Mat, it.value(), ctx);
                if (!error.empty()) return "Mat: " + error;
            } else if (it.key() == "colorValues") {
                std::string error = Traits<game::mColorValues>::Load(out.colorValues, it.value(), ctx);
                if (!error.empty()) return "colorValues: " + error;
            } else {
                return "unknown key '" + it.key() + "'";
            }
        }
        return {};
    }
    static nlohmann::json Save(const game::mMaterialColor& record) {
        return {{"Mat", record.Mat}, {"colorValues", Traits<game::mColorValues>::Save(record.colorValues)}};
    }
};

}  // namespace engine::reflect
