// The JSON writer and the scene dump, read back with a small parser the way an outside
// check reads them: by field name.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/clock.h"
#include "platform/ui/control_component.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/scene_dump.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/json_reader.h"
#include "tests/support/temp_folder.h"

namespace arv::ui {
namespace {

using test::Json;
using test::JsonReader;

// Reads the text back into a Json tree. If the text cannot be read, the test fails and shows the
// text, and the value is still returned, so the lookups that follow fail on their own rather than
// stopping the test.
Json parse(const std::string& text) {
    Json value;
    EXPECT_TRUE(JsonReader(text).read(value)) << text;
    return value;
}

TEST(JsonWriterTest, WritesValuesAsJson) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*write)(JsonWriter&);
        const char* expected;
    };
    const Case cases[] = {
        {"fraction kept", [](JsonWriter& w) { w.number(1687.5); }, "1687.5"},
        {"whole double without .0", [](JsonWriter& w) { w.number(12000.0); }, "12000"},
        {"small fraction", [](JsonWriter& w) { w.number(9.75); }, "9.75"},
        {"negative integer", [](JsonWriter& w) { w.number(-1); }, "-1"},
        {"large integer", [](JsonWriter& w) { w.number(std::int64_t{1} << 40); }, "1099511627776"},
        {"colour", [](JsonWriter& w) { w.number(std::uint32_t{16777215}); }, "16777215"},
        {"not a number", [](JsonWriter& w) { w.number(std::nan("")); }, "null"},
        {"infinity", [](JsonWriter& w) { w.number(std::numeric_limits<double>::infinity()); },
         "null"},
        {"quotes and backslashes", [](JsonWriter& w) { w.string("\\Arvello\\ \"x\""); },
         R"("\\Arvello\\ \"x\"")"},
        {"Latin-1 bytes", [](JsonWriter& w) { w.string("Pok\xe9mon \xff"); },
         R"("Pok\u00e9mon \u00ff")"},
        {"control bytes", [](JsonWriter& w) { w.string("a\r\nb\t\x01"); }, R"("a\r\nb\t\u0001")"},
        {"nesting and commas",
         [](JsonWriter& w) {
             // The writer places the commas between members and array items on its own, so the
             // calls only open, name and close.
             w.beginObject().key("a").beginArray().number(1).boolean(true).null().endArray();
             w.key("b").beginObject().endObject().key("c").boolean(false).endObject();
         },
         R"({"a":[1,true,null],"b":{},"c":false})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new writer, so no output or nesting carries over from the previous
        // case.
        JsonWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.text(), c.expected);
    }
}

// The fixture gives a temporary folder for file tests, and FakeDesktop supplies the desktop,
// decoder and clock that the forms and the dump use.
class SceneDumpTest : public test::TempFolderTest, protected test::FakeDesktop {
protected:
    Form main{desktop, "Main"};
    Form menu{desktop, "frmMenu"};
    // frmNever is never loaded and frmGone is loaded and then unloaded, so neither may appear
    // among the two dumped forms.
    Form never{desktop, "frmNever"};
    Form gone{desktop, "frmGone"};

    void SetUp() override {
        // The folder base is set up first so the file tests can use it.
        test::TempFolderTest::SetUp();
        gone.load();
        gone.unload();
        main.move(0, 0, 15360, 11520);
        // The dump writes this colour as 8388608 = 128 × 65536, with red in the lowest byte.
        // Yellow, rgb(255, 255, 0), comes out as 255 + 255 × 256 = 65535.
        main.setBackColour(rgb(0, 0, 128));
        main.show();
        // menu is loaded but not shown, so it is dumped as not shown, not active and with z 1.
        menu.load();

        Control& label = main.addControl("ll", ControlKind::Label, 3);
        // The fractional left of 1687.5 twips has to come through the dump unrounded.
        label.move(1687.5, 240, 3000, 285);
        label.setText("Pac-Man");
        label.setFont({"Arial", 9.75, true});
        label.setForeColour(rgb(255, 255, 0));
        // This control is added without an index, so its dumped index is null.
        Control& snap = main.addControl("imgSnap", ControlKind::Image);
        snap.setPicture(decoder.loadPicture("x", nullptr), "C:\\art\\snap\\pacman.png");
        snap.setStretch(true);
        snap.setVisible(false);
        Control& list = main.addControl("lstData", ControlKind::ListBox);
        list.addItem("pacman");
        list.addItem("Pok\xe9mon");
        list.setListIndex(1);
        main.addTimer("timhigh", 150, true);
        menu.addTimer("timMenu", 0, false);
        desktop.messageBox("Disk full");
        // The clock time becomes the dump's timeMs of "1234".
        clock.advanceTo(1234);
    }

    // The callback fills the dump's state object. currentRow is a sample program value and
    // writeMessages adds the desktop's message boxes.
    Json dump() {
        return parse(sceneDumpText(desktop, clock.now(), [&](JsonWriter& writer) {
            writer.key("currentRow").number(7);
            writeMessages(writer, desktop);
        }));
    }
};

TEST_F(SceneDumpTest, ListsLoadedFormsBackToFront) {
    const Json scene = dump();
    EXPECT_EQ(scene["timeMs"].text, "1234");
    const Json& forms = scene["forms"];
    ASSERT_EQ(forms.items.size(), 2u);
    struct Case {
        const char* name;
        bool shown;
        bool active;
        const char* z;
    };
    const Case cases[] = {{"Main", true, true, "0"}, {"frmMenu", false, false, "1"}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(forms[i]["name"].text, cases[i].name);
        EXPECT_EQ(forms[i]["shown"].flag, cases[i].shown);
        EXPECT_EQ(forms[i]["active"].flag, cases[i].active);
        EXPECT_EQ(forms[i]["z"].text, cases[i].z);
    }
    const std::vector<std::string> formFields = {"name",       "shown",    "active", "z",
                                                 "left",       "top",      "width",  "height",
                                                 "backColour", "controls", "timers"};
    // The comparison uses order, the keys in the order written, so it pins the field order as well
    // as the names.
    EXPECT_EQ(forms[0].order, formFields);
    EXPECT_EQ(forms[0]["width"].text, "15360");
    // backColour is 128 × 65536 from rgb(0, 0, 128).
    EXPECT_EQ(forms[0]["backColour"].text, "8388608");
}

TEST_F(SceneDumpTest, DescribesEveryControlField) {
    const Json scene = dump();
    const Json& controls = scene["forms"][0]["controls"];
    // A ListBox entry also carries listIndex and items; the label checked next has no items field.
    ASSERT_EQ(controls.items.size(), 3u);
    const Json& label = controls[0];
    const std::vector<std::string> fields = {
        "name",     "index",  "kind",    "visible",    "left",       "top",
        "width",    "height", "text",    "foreColour", "backColour", "font",
        "fontSize", "bold",   "picture", "stretch",    "z"};
    EXPECT_EQ(label.order, fields);

    struct Case {
        const Json& value;
        Json::Type type;
        const char* text;
    };
    const Case cases[] = {
        {label["name"], Json::Type::String, "ll"},
        {label["index"], Json::Type::Number, "3"},
        {label["kind"], Json::Type::String, "label"},
        {label["left"], Json::Type::Number, "1687.5"},
        {label["text"], Json::Type::String, "Pac-Man"},
        {label["foreColour"], Json::Type::Number, "65535"},
        {label["font"], Json::Type::String, "Arial"},
        {label["fontSize"], Json::Type::Number, "9.75"},
        {label["picture"], Json::Type::String, ""},
        {controls[1]["index"], Json::Type::Null, ""},
        {controls[1]["kind"], Json::Type::String, "image"},
        {controls[1]["picture"], Json::Type::String, "C:\\art\\snap\\pacman.png"},
        {controls[1]["width"], Json::Type::Number, "150"},
        {controls[2]["kind"], Json::Type::String, "listbox"},
        {controls[2]["listIndex"], Json::Type::Number, "1"},
        {controls[2]["items"][1], Json::Type::String, "Pok\xe9mon"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].value.type, cases[i].type);
        EXPECT_EQ(cases[i].value.text, cases[i].text);
    }
    EXPECT_TRUE(label["bold"].flag);
    EXPECT_TRUE(label["visible"].flag);
    EXPECT_FALSE(controls[1]["visible"].flag);
    EXPECT_TRUE(controls[1]["stretch"].flag);
    // Looking up a key an entry lacks yields a Null value rather than failing.
    EXPECT_EQ(label["items"].type, Json::Type::Null) << "only list boxes list items";
}

TEST_F(SceneDumpTest, ListsTimersAndProgramState) {
    const Json scene = dump();
    const Json& timer = scene["forms"][0]["timers"][0];
    EXPECT_EQ(timer["name"].text, "timhigh");
    EXPECT_TRUE(timer["enabled"].flag);
    EXPECT_EQ(timer["interval"].text, "150");
    // The second form's timer was added disabled, so its enabled flag is false.
    EXPECT_FALSE(scene["forms"][1]["timers"][0]["enabled"].flag);

    const Json& state = scene["state"];
    EXPECT_EQ(state["currentRow"].text, "7");
    ASSERT_EQ(state["messages"].items.size(), 1u);
    EXPECT_EQ(state["messages"][0].text, "Disk full");
}

TEST_F(SceneDumpTest, ATurnedScreenAddsItsTurnToTheState) {
    // With the screen upright no rotate key is written, so the lookup finds none.
    EXPECT_TRUE(dump()["state"]["rotate"].isNull()) << "upright, the dump is as it always was";
    desktop.setRotation(ScreenRotation::ThreeQuarters);
    const Json scene = dump();
    // ThreeQuarters is written as 270 degrees, and the program's own state fields stay beside it.
    EXPECT_EQ(scene["state"]["rotate"].text, "270");
    EXPECT_EQ(scene["state"]["currentRow"].text, "7");
}

// A component in the image control: it adds its members after the control's own, hears
// every change of the control's visible flag, and leaves the dump as it was once it goes.
class NotingComponent final : public ControlComponent {
public:
    using ControlComponent::ControlComponent;
    // The dump writes these keys after the control's own fields, which end with z.
    void writeDumpFields(JsonWriter& writer) const override {
        writer.key("source").string("vids\\pacman.rm");
    }
    // Keeps the value of visible() at each notification, in order.
    void visibilityChanged() override { seen.push_back(visible()); }
    std::vector<bool> seen;
};

TEST_F(SceneDumpTest, AComponentAddsItsMembersToItsControlsEntry) {
    // This is captured with no component and an empty state callback, so the final comparison
    // shows the component's fields are gone once it is destroyed.
    const std::string before = sceneDumpText(desktop, clock.now(), {});
    Control& image = *main.findControl("imgSnap");
    {
        // Scoped so the component is destroyed before the last comparison.
        NotingComponent component(image);
        const Json scene = dump();
        const Json& entry = scene["forms"][0]["controls"][1];
        EXPECT_EQ(entry.order.back(), "source");
        EXPECT_EQ(entry.order[entry.order.size() - 2], "z");
        EXPECT_EQ(entry["source"].text, "vids\\pacman.rm");
        component.setVisible(true);
        image.setVisible(true);
        image.setVisible(false);
        // imgSnap was hidden in SetUp, so the list holds true and then false.
        EXPECT_EQ(component.seen, (std::vector<bool>{true, false}));
    }
    EXPECT_EQ(sceneDumpText(desktop, clock.now(), {}), before);
}

// The old contents are longer than nothing, so a leftover tail would make the file unreadable. The
// .tmp file must also be gone after a successful write.
TEST_F(SceneDumpTest, FileIsReplacedWhole) {
    writeFile("scene.json", "old contents that are longer than nothing");
    std::string error;
    ASSERT_TRUE(writeSceneDumpFile(path("scene.json"), desktop, clock.now(), {}, &error)) << error;
    const Json scene = parse(readFile("scene.json"));
    EXPECT_EQ(scene["forms"][0]["name"].text, "Main");
    EXPECT_EQ(scene["state"].type, Json::Type::Object);
    EXPECT_FALSE(exists("scene.json.tmp"));

    // When the folder does not exist, the call returns false and the error text names the path.
    EXPECT_FALSE(writeSceneDumpFile(path("no/such/folder/scene.json"), desktop, 0, {}, &error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos);
}

} // namespace
} // namespace arv::ui
