// Form `Info`: the information panel over the browser. Seven pages about the highlighted
// game: its catalogue fields, its mameinfo.dat and history.dat entries, and four pictures.
#pragma once

#include <string>

#include "frontend/info/dat_index.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;

inline constexpr int kInfoPageCount = 7;

class InfoForm final : public ui::Form {
public:
    explicit InfoForm(FrontEnd& frontEnd);

    // Shows the panel, loaded anew, on `infoPage`.
    void open();
    // Gives the browser the focus back and unloads the panel.
    void close();

private:
    void loadForm();
    void activateForm();
    void keyDown(int keyCode);
    void scroll(double step);
    void turnPage(int step);
    void showPage();
    void produceCatalogue();
    void produceText(const char* fileName, const char* missingMessage, DatIndex& index);
    void produceShot(const char* folder);
    void layOutText();
    void applyTranslucency(int alpha);

    FrontEnd& m_frontEnd;
    std::string m_infoSetName;
    DatIndex m_mameinfo;
    DatIndex m_history;
};

} // namespace arv::frontend
