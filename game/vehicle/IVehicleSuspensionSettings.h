#pragma once
// Marks a part's suspension settings; nothing reads it yet.

namespace lh {

class IVehicleSuspensionSettings {
public:
    virtual ~IVehicleSuspensionSettings() = default;
};

}  // namespace lh
