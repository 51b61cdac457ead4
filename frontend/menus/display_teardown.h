// `KillDisplay`: tears the browser display down after a font-size or skin choice; the intro
// form shows the browser again two seconds later and its start-up builds it anew.
#pragma once

#include <functional>

#include "common/call_hook.h"

namespace arv::frontend {

class BlankerForm;
class FormDesign;
class ListPage;
class MainForm;
class SearchForm;
struct BrowserHooks;
struct MenuHooks;
struct PreviewHooks;
struct Settings;
struct SkinLayout;

class DisplayTeardown final {
public:
    struct Collaborators {
        FormDesign& browserDesign;
        ListPage& listPage;
        MenuHooks& menuHooks;
        MainForm& main;
        PreviewHooks& previewHooks;
        SearchForm& searchForm;
        Settings& settings;
        SkinLayout& skinLayout;
    };

    explicit DisplayTeardown(const Collaborators& with);

    // Every step goes on whatever the one before did.
    void KillDisplay();

private:
    FormDesign& m_browserDesign;
    ListPage& m_listPage;
    MenuHooks& m_menuHooks;
    MainForm& m_main;
    PreviewHooks& m_previewHooks;
    SearchForm& m_searchForm;
    Settings& m_settings;
    SkinLayout& m_skinLayout;
};

} // namespace arv::frontend
