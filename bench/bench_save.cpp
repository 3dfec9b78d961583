// The save file: reading a full three-slot save at start-up, and one Tools::UpdateAccount of it
// (serialise the whole account list and write it safely), with and without putting it on disk;
// and a player dragging a settings slider, every change of which saves.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HomeWithHud.h"
#include "home/SetPanel/SetPanelManager.h"
#include "home/SetPanel/SetPanelView.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Slider.h"
#include "shell/save/AccountFile.h"
#include "shell/save/AcctonModel.h"

namespace {

namespace fs = std::filesystem;

// A slot late in the game: every list as long as its table, the home full of buildings.
Data FullSlot(int id) {
    Data slot(id, 1, "Home " + std::to_string(id), 1);
    slot.AcctonArchive.emplace_back("Home", 100, 100, 100, 0.5f, 1.6f, 0.5f, 500);
    slot.AcctonArchive[0].ByTime = eng::DateTime::FromCivil(2024, 5, 17, 8, 30, 0, 120, true);
    for (int i = 0; i < 600; ++i) slot.AcctonProp.push_back({i, i * 3, 0});
    for (int i = 0; i < 200; ++i) {
        Architecture building{};
        building.ID = i;
        building.x = 10.25f + float(i);
        building.y = 0.5f;
        building.z = -3.75f * float(i);
        building.Roty = 90;
        building.UpTime = 1715934600.5 + i;
        for (int s = 1; s <= 8; ++s) building.prop.push_back({s, 5, s});
        slot.PlayerArchitecture.push_back(building);
    }
    for (int i = 0; i < 300; ++i) {
        slot.completed.push_back({i, i + 1000, 1});
        slot.mapPn.push_back({i, i % 3});
    }
    for (int i = 0; i < 100; ++i) {
        slot.Talentdata.push_back({i, 3, 250});
        slot.mytrack.push_back({i, 1});
        slot.AcctonTool.push_back({i, 2});
        slot.shopinn.push_back({i, i, 1, i, 2, 30});
        slot.AcctonBook.push_back({i, 1, 1});
    }
    for (int i = 0; i < 40; ++i) {
        slot.AcctonSuit.push_back({i, 1, 1});
        slot.AcctonWeapon.push_back({i, 1, 1});
        slot.AcctonBack.push_back({i, 1, 1});
        slot.AcctonCar.push_back({i, 1});
        slot.AcctonPet.push_back({i, 1});
        slot.Frienddata.push_back({i, 2, 30, 1, 0});
        slot.myfamily.push_back({i, 1, 0, 3, 2});
        slot.petGrid.push_back({i, 4, i + 1});
    }
    return slot;
}

std::vector<AcctonModel> FullSave() {
    AcctonModel local("1", "1");
    local.AcctonDataId = 1;
    for (int id = 1; id <= 3; ++id) local.AcctonData.push_back(FullSlot(id));
    return {local};
}

fs::path BenchDir() {
    // On the working directory's disk, not a memory file system, so flushing costs what it costs.
    const fs::path dir = fs::current_path() / "bench-save-data";
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void BM_ReadFullSave(benchmark::State& state) {
    const fs::path dir = BenchDir();
    auto accounts = FullSave();
    AccountFile::UpdateAccount(accounts, accounts[0], dir);
    const auto now = eng::DateTime::FromCivil(2024, 5, 17, 8, 30, 0);
    for (auto _ : state) {
        auto loaded = AccountFile::ReadAccounts(dir, now);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["bytes"] = double(fs::file_size(dir / std::string(AccountFile::kFileName)));
    fs::remove_all(dir);
}
BENCHMARK(BM_ReadFullSave)->Unit(benchmark::kMillisecond);

void BM_UpdateAccount(benchmark::State& state) {
    const bool flush = state.range(0) != 0;
    const fs::path dir = BenchDir();
    auto accounts = FullSave();
    AccountFile::UpdateAccount(accounts, accounts[0], dir, flush);
    for (auto _ : state) {
        accounts[0].AcctonData[0].AcctonArchive[0].Bo += 1;
        benchmark::DoNotOptimize(AccountFile::UpdateAccount(accounts, accounts[0], dir, flush));
    }
    state.SetLabel(flush ? "flushed to disk" : "no flush");
    fs::remove_all(dir);
}
BENCHMARK(BM_UpdateAccount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SerialiseFullSave(benchmark::State& state) {
    const auto accounts = FullSave();
    for (auto _ : state) benchmark::DoNotOptimize(AccountFile::ToText(accounts));
}
BENCHMARK(BM_SerialiseFullSave)->Unit(benchmark::kMillisecond);

// Sixty changes of the music slider in a row, as a drag across it delivers them in a second:
// each one sets the volume and saves the account list safely to the data folder.
void BM_SixtyMusicSliderChanges(benchmark::State& state) {
    constexpr int kChanges = 60;
    HomeWithHud home;
    UiManager& hub = *UiManager::_Instance;
    hub.InitSetPanel();
    eng::Slider& slider = *hub.SetPanelManager->SetPanelview->MusicSlider;
    bool up = true;
    for (auto _ : state) {
        for (int k = 1; k <= kChanges; ++k)
            slider.SetValue(up ? 0.01f * float(k) : 1.0f - 0.01f * float(k));
        up = !up;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kChanges);
    state.counters["bytes"] =
        double(std::filesystem::file_size(home.dir / std::string(AccountFile::kFileName)));
}
BENCHMARK(BM_SixtyMusicSliderChanges)->Unit(benchmark::kMillisecond);

}  // namespace
