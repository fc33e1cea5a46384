#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"

namespace sw {

class FishSO;
class FishingDataSO;
class FishingEquipmentSO;
class FishingLineSO;
class FishingReelSO;

// A drop-down that swaps one thing of the tow before it starts: one labelled option per entry of its list, in
// order. At its first frame it selects the options whose entry is the current one, the last of them winning.
template <class Entry>
class BenchPicker : public Component {
public:
    Ref<Dropdown> dropdown;

protected:
    virtual const std::vector<Entry>& Entries() const = 0;
    virtual std::string Label(const Entry& entry) const = 0;
    virtual bool IsCurrent(const Entry& entry) const = 0;
    virtual void Select(const Entry& entry) = 0;

    void OnCreate() override {
        std::vector<std::string> labels;
        for (const Entry& entry : Entries()) labels.push_back(Label(entry));
        dropdown->ClearOptions();
        dropdown->AddOptions(labels);
        Listen(dropdown->onValueChanged, [this](int index) {
            if (index >= 0 && index < static_cast<int>(Entries().size())) Select(Entries()[index]);
        });
    }
    void OnStart() override {
        for (std::size_t i = 0; i < Entries().size(); ++i) {
            if (IsCurrent(Entries()[i])) dropdown->SetValue(static_cast<int>(i));
        }
    }
};

// Swaps the active line: "Line {0} sec" with the seconds that the line adds.
class FishingLinePick : public BenchPicker<FishingLineSO*> {
public:
    FishingEquipmentSO* fishingEquipmentSO = nullptr;
    std::vector<FishingLineSO*> availableFishingLines;
    void SwapFishingLine(FishingLineSO* line);

protected:
    const std::vector<FishingLineSO*>& Entries() const override { return availableFishingLines; }
    std::string Label(FishingLineSO* const& line) const override;
    bool IsCurrent(FishingLineSO* const& line) const override;
    void Select(FishingLineSO* const& line) override { SwapFishingLine(line); }
};

// Swaps the active reel: "Bonus dmg {0}" with the reel's extra fast-tap damage.
class FishingReelPick : public BenchPicker<FishingReelSO*> {
public:
    FishingEquipmentSO* fishingEquipmentSO = nullptr;
    std::vector<FishingReelSO*> availableFishingReels;
    void SwapFishingLine(FishingReelSO* reel);

protected:
    const std::vector<FishingReelSO*>& Entries() const override { return availableFishingReels; }
    std::string Label(FishingReelSO* const& reel) const override;
    bool IsCurrent(FishingReelSO* const& reel) const override;
    void Select(FishingReelSO* const& reel) override { SwapFishingLine(reel); }
};

// Swaps the hub's fish: "{0} fish" with its rarity.
class FishPick : public BenchPicker<FishSO*> {
public:
    FishingDataSO* fishingDataSO = nullptr;
    std::vector<FishSO*> availableFishes;
    void SwapFish(FishSO* fish);

protected:
    const std::vector<FishSO*>& Entries() const override { return availableFishes; }
    std::string Label(FishSO* const& fish) const override;
    bool IsCurrent(FishSO* const& fish) const override;
    void Select(FishSO* const& fish) override { SwapFish(fish); }
};

// Sets the hub's fish weight: "{0} kg".
class FishWeightSetter : public BenchPicker<float> {
public:
    FishingDataSO* fishingDataSO = nullptr;
    std::vector<float> fishWeights;
    void SwapFishWeight(float weightKg);

protected:
    const std::vector<float>& Entries() const override { return fishWeights; }
    std::string Label(const float& weightKg) const override;
    bool IsCurrent(const float& weightKg) const override;
    void Select(const float& weightKg) override { SwapFishWeight(weightKg); }
};

}  // namespace sw
