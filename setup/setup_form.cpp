// The wizard's one form `frmSetup`: three pages on top of each other, only the current one
// shown, with Cancel and Next below them.
#include "setup/setup_form.h"

#include "setup/dialog_parts.h"
#include "setup/setup_texts.h"

namespace arv::setup {

namespace {

// The form's inside and its pages are as a fixed tool window has them; the caption strip,
// which a borderless window draws itself, sits above.
constexpr ui::Twips kWidth = 5064;
// Coordinates are in twips inside the form, with the caption strip on top. Below the strip, the
// buttons start at 120 + 1692 + 150 = 1962 and end at 2307, leaving 57 of the 2364 below them.
constexpr ui::Twips kHeight = 2364 + kCaptionHeight;
constexpr ui::Twips kPageLeft = 120;
constexpr ui::Twips kPageTop = kCaptionHeight + 120;
constexpr ui::Twips kPageWidth = 4812;
constexpr ui::Twips kPageHeight = 1692;
constexpr ui::Twips kMargin = 120;
constexpr ui::Twips kButtonWidth = 1095;
constexpr ui::Twips kButtonHeight = 345;
constexpr ui::Twips kButtonTop = kPageTop + kPageHeight + 150;
constexpr ui::Twips kTextBoxHeight = 285;
constexpr ui::Twips kBrowseWidth = 480;

// Converts a position inside the page to form coordinates. Controls are added to the form, not to
// the page PictureBox, so their offsets must include the page's own.
Box inPage(ui::Twips left, ui::Twips top, ui::Twips width, ui::Twips height) {
    return {kPageLeft + left, kPageTop + top, width, height};
}

// All three pages share the name picFrm and differ only by index. Each one covers the same
// rectangle.
ui::Control& addPage(ui::Form& form, int index) {
    ui::Control& page = form.addControl("picFrm", ui::ControlKind::PictureBox, index);
    page.setBackColour(kDialogColour);
    page.move(kPageLeft, kPageTop, kPageWidth, kPageHeight);
    return page;
}

ui::Control& wrapped(ui::Control& label) {
    label.setWordWrap(true);
    return label;
}

} // namespace

// Cancel sits left of Next with one margin between them: Next starts at 5064 - 120 - 1095 = 3849,
// and Cancel at 5064 - 2430 = 2634, ending at 3729.
SetupForm::SetupForm(ui::Desktop& desktop)
    : ui::Form(desktop, "frmSetup"), m_txtpath(addControl("txtpath", ui::ControlKind::TextBox)),
      m_cmdBrowse(addButton(
          *this, "cmdBrowse", kBrowseCaption,
          inPage(kPageWidth - kMargin - kBrowseWidth, 900, kBrowseWidth, kTextBoxHeight))),
      m_Label3(wrapped(addLabel(*this, "Label3", kExtractingStart,
                                inPage(kMargin, kMargin, kPageWidth - 2 * kMargin, 720)))),
      m_lblRegister(wrapped(addLabel(*this, "lblRegister", "",
                                     inPage(kMargin, 1460, kPageWidth - 2 * kMargin, 232)))),
      m_lblKept(wrapped(
          addLabel(*this, "lblKept", "", inPage(kMargin, 790, kPageWidth - 2 * kMargin, 640)))),
      m_cmdCancel(addButton(
          *this, "cmdCancel", kCancelCaption,
          {kWidth - 2 * (kMargin + kButtonWidth), kButtonTop, kButtonWidth, kButtonHeight})),
      m_cmdNext(
          addButton(*this, "cmdNext", kNextCaption,
                    {kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight})) {
    setBackColour(kDialogColour);
    setControlsTakeKeys(true);
    addFrameAndCaption(*this, kSetupCaption, kWidth, kHeight);
    // Each page control goes first in its list, which the sendToBack loop below relies on through
    // front().
    for (int page = 0; page < kPageCount; ++page) {
        m_pages[page].push_back(&addPage(*this, page));
    }
    m_pages[0].push_back(&wrapped(
        addLabel(*this, "lblWelcome", kWelcomeText,
                 inPage(kMargin, kMargin, kPageWidth - 2 * kMargin, kPageHeight - 2 * kMargin))));
    m_pages[1].push_back(&wrapped(addLabel(
        *this, "lblRoot", kRootText, inPage(kMargin, kMargin, kPageWidth - 2 * kMargin, 700))));
    m_txtpath.setFont(kDialogFont);
    m_txtpath.setForeColour(kTextColour);
    m_txtpath.setBackColour(kBoxColour);
    // 4812 - 360 - 480 = 3972, so the box spans 120 to 4092 in the page and ends one margin before
    // Browse at 4212.
    const ui::Twips boxWidth = kPageWidth - 3 * kMargin - kBrowseWidth;
    m_txtpath.move(kPageLeft + kMargin, kPageTop + 900, boxWidth, kTextBoxHeight);
    m_pages[1].push_back(&m_txtpath);
    m_pages[1].push_back(&m_cmdBrowse);
    // shpBrowse is not created here; it is found by name among the form's controls so that it
    // shows and hides with page 1.
    m_pages[1].push_back(&control("shpBrowse"));
    m_pages[2].push_back(&m_Label3);
    m_pages[2].push_back(&m_lblRegister);
    m_pages[2].push_back(&m_lblKept);
    // The pages lie behind what is drawn on them.
    for (auto& page : m_pages) {
        page.front()->sendToBack();
    }
    m_cmdCancel.setCancel(true);
    m_cmdNext.setDefault(true);
    // Centres the window on the screen; a screen smaller than the window gives a negative left or
    // top.
    const ui::Twips screenWidth = desktop.screenWidthPixels() * ui::kTwipsPerPixel;
    const ui::Twips screenHeight = desktop.screenHeightPixels() * ui::kTwipsPerPixel;
    move((screenWidth - kWidth) / 2, (screenHeight - kHeight) / 2, kWidth, kHeight);
    showPage(0);
}

// Every page's controls are set, so the controls of the page left behind are hidden. A page number
// outside 0 to 2 hides all of them and gives the focus to Next.
void SetupForm::showPage(int page) {
    for (int other = 0; other < kPageCount; ++other) {
        for (ui::Control* control : m_pages[other]) {
            control->setVisible(other == page);
        }
    }
    setActiveControl(page == 1 ? &m_txtpath : &m_cmdNext);
}

} // namespace arv::setup
