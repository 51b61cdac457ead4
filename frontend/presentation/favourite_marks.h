// The marks of favourite games on the browser's page: a small badge on each slot whose game
// is marked, and the slot's `favourite` member in the scene dump.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace arv::frontend {

class MainForm;
struct SkinScheme;

class FavouriteMarks final {
public:
    FavouriteMarks(MainForm& main, const SkinScheme& skinScheme);
    ~FavouriteMarks();
    FavouriteMarks(const FavouriteMarks&) = delete;
    FavouriteMarks& operator=(const FavouriteMarks&) = delete;

    // Marks the slots of array `slots` ("ll" or "list"): slot k when `favourite(k)` says so.
    void show(std::string_view slots, const std::function<bool(int slot)>& favourite);
    // Takes every mark away; runs before the slots' controls are removed.
    void remove();

private:
    class RowMark;

    MainForm& m_main;
    const SkinScheme& m_skinScheme;
    std::vector<std::unique_ptr<RowMark>> m_rowMarks;
};

} // namespace arv::frontend
