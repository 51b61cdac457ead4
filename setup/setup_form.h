// The wizard's one form `frmSetup`: three pages on top of each other, only the current one
// shown, with Cancel and Next below them.
#pragma once

#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::setup {

inline constexpr int kPageCount = 3;

class SetupForm final : public ui::Form {
public:
    // Centred on the screen, page 0 shown.
    explicit SetupForm(ui::Desktop& desktop);

    // Shows page `page` and hides the others.
    void showPage(int page);

    ui::Control& txtpath() const { return m_txtpath; }
    ui::Control& cmdBrowse() const { return m_cmdBrowse; }
    ui::Control& Label3() const { return m_Label3; }
    // What became of the registration script.
    ui::Control& lblRegister() const { return m_lblRegister; }
    // Which of the user's files a reinstall kept; empty on a first install.
    ui::Control& lblKept() const { return m_lblKept; }
    ui::Control& cmdCancel() const { return m_cmdCancel; }
    ui::Control& cmdNext() const { return m_cmdNext; }

private:
    // The controls of each page, its picture box first.
    std::vector<ui::Control*> m_pages[kPageCount];
    ui::Control& m_txtpath;
    ui::Control& m_cmdBrowse;
    ui::Control& m_Label3;
    ui::Control& m_lblRegister;
    ui::Control& m_lblKept;
    ui::Control& m_cmdCancel;
    ui::Control& m_cmdNext;
};

} // namespace arv::setup
