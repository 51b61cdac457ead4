// Form `Main`: the browser's controls and the timers every browsing subsystem runs on. The
// subsystems that own a timer or a click give it its work.
#pragma once

#include <functional>
#include <optional>

#include "frontend/presentation/design_canvas.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::frontend {

inline constexpr int kArrowCount = 5;

class MainForm final : public ui::Form {
public:
    explicit MainForm(ui::Desktop& desktop);

    // Events of the form's load, wired like its timers by the parts that own them: the
    // viewers get what they need before the start-up timer runs, and the start-up learns
    // when the design timers are enabled.
    std::function<void()> loadViewers;
    std::function<void()> afterLoad;

    // The keyboard focus to the browser's focus holder, unless a form over the browser (the
    // information panel, a menu, the search) holds it.
    void giveFocusToBrowser();

    // The hidden list of the directory's rows; its selected entry is the highlighted row.
    ui::Control& rowList() const { return control("List1"); }
    ui::Control& statusLabel() const { return control("lblStatus"); }
    ui::Control& pathLabel() const { return control("lblPath"); }
    ui::Control& highlightFrame() const { return control("shphigh"); }
    // The slots of the page: text labels `ll`, pictures `list` and their boxes `xlist`.
    ui::Control& listLabel(int slot) const { return control("ll", slot); }
    ui::Control& listPicture(int slot) const { return control("list", slot); }
    ui::Control& listBox(int slot) const { return control("xlist", slot); }
    // The slots the page has now; none past its last.
    ui::Control* findListLabel(int slot) const { return findControl("ll", slot); }
    ui::Control* findListPicture(int slot) const { return findControl("list", slot); }
    ui::Control* findListBox(int slot) const { return findControl("xlist", slot); }
    ui::Control& navArrow(int arrow) const { return control("lblNav", arrow); }
    // The artwork boxes the skin places, and the pictures and viewers inside them.
    ui::Control& screenBox() const { return control("xscreen"); }
    ui::Control& screenPicture() const { return control("screen"); }
    ui::Control& tscreenPicture() const { return control("tscreen"); }
    ui::Control& flyerPicture() const { return control("flyer"); }
    ui::Control& cabinetPicture() const { return control("cabinet"); }
    ui::Control& marqueePicture() const { return control("marquee"); }
    ui::Control& logoPicture() const { return control("logo"); }
    ui::Control& cabinetBox() const { return control("xcabinet"); }
    ui::Control& flyerBox() const { return control("xflyer"); }
    ui::Control& marqueeBox() const { return control("xmarquee"); }
    ui::Control& logoBox() const { return control("xlogo"); }
    ui::Control& tscreenBox() const { return control("xtscreen"); }
    ui::Control& cabinet3dBox() const { return control("x3dcab"); }
    ui::Control& cabinetBackground() const { return control("cabbgpic"); }
    ui::Control& notFoundPicture() const { return control("notfoundpic"); }
    // The skin's placeholder pictures, kept off the form's right edge until a box needs one.
    ui::Control& screenPlaceholder() const { return control("sh"); }
    ui::Control& tscreenPlaceholder() const { return control("tsh"); }
    ui::Control& marqueePlaceholder() const { return control("mh"); }
    ui::Control& flyerPlaceholder() const { return control("fh"); }
    ui::Control& cabinetPlaceholder() const { return control("ch"); }
    ui::Control& videoViewerControl() const { return control("screenvideo2"); }
    ui::Control& cabinetViewerControl() const { return control("Sw1"); }
    // The frame of the list area.
    ui::Control& Shape1() const { return control("Shape1"); }
    // The holidays' falling shapes; element 0 is the design the others are made from.
    ui::Control& snowShape(int index) const { return control("shpSnow", index); }

    ui::Timer& Timer1() const { return timer("Timer1"); }
    ui::Timer& timScr() const { return timer("timScr"); }
    ui::Timer& timjoy() const { return timer("timjoy"); }
    ui::Timer& timkeepfocus() const { return timer("timkeepfocus"); }
    ui::Timer& timhigh() const { return timer("timhigh"); }
    ui::Timer& timhigh2() const { return timer("timhigh2"); }
    ui::Timer& timscroller() const { return timer("timscroller"); }
    ui::Timer& timscroller2() const { return timer("timscroller2"); }
    ui::Timer& timUp() const { return timer("timUp"); }
    ui::Timer& timdown() const { return timer("timdown"); }
    ui::Timer& timleft() const { return timer("timleft"); }
    ui::Timer& timright() const { return timer("timright"); }
    ui::Timer& timCheckForVid() const { return timer("timCheckForVid"); }
    ui::Timer& timFrameskip() const { return timer("timFrameskip"); }
    ui::Timer& timplayBg() const { return timer("timplayBg"); }
    ui::Timer& timPp() const { return timer("timPp"); }
    ui::Timer& timNp() const { return timer("timNp"); }
    ui::Timer& timSnow() const { return timer("timSnow"); }
    ui::Timer& timkillligh() const { return timer("timkillligh"); }
    ui::Timer& timRotCol() const { return timer("timRotCol"); }
    ui::Timer& timLock() const { return timer("timLock"); }
    ui::Timer& timDisableStatus() const { return timer("timDisableStatus"); }
    // Ends the showing of why a launch failed.
    ui::Timer& timLaunchError() const { return timer("timLaunchError"); }

private:
    void addTimers();
    void addDesignControls();
    ui::Control& addHidden(const char* name, ui::ControlKind kind,
                           std::optional<int> index = std::nullopt);
    void addArrows();
    void addSnowShape();
    void loadForm();
};

} // namespace arv::frontend
