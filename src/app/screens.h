/*
 * Builds the screens of the page and gives the flows one place to reach them. Services and Screens
 * are plain aggregates: the caller supplies the references, and the default initialisers build the
 * rest from top to bottom. Screens that work together are handed each other here, such as the
 * calculus tools with the plot's layer and the data panel. What passes between the other screens
 * goes through callbacks that the flows set.
 */
#pragma once

#include "app/options.h"
#include "calculus/calculus_tools.h"
#include "calculus/data_panel.h"
#include "display/graph_layers.h"
#include "display/mode_tabs.h"
#include "display/page_header.h"
#include "display/plot_area.h"
#include "display/plot_gestures.h"
#include "display/range_readout.h"
#include "display/space_view.h"
#include "display/tick_labels.h"
#include "display/view_buttons.h"
#include "equation/accuracy_slider.h"
#include "equation/equation_field.h"
#include "equation/infinity_option.h"
#include "equation/keypad.h"
#include "equation/remote_evaluator.h"
#include "equation/remote_toggle.h"
#include "panels/about_page.h"
#include "panels/calculus_page.h"
#include "panels/examples_page.h"
#include "panels/graph_list_panel.h"
#include "panels/language_list.h"
#include "panels/menu.h"
#include "panels/notices.h"
#include "panels/page_gestures.h"
#include "panels/save_button.h"
#include "platform/device.h"

namespace qx {

/// What lies outside the page: the machine, the network and what is stored.
struct Services {
    // These are references, so the objects behind them must outlive the screens.
    const Options& options;
    const Device& device;
    HttpClient& http;
    Preferences& preferences;
    SavedGraphLists& savedGraphs;
};

/// Every screen, built once. They are stacked in the order in which they stand here, until one is raised.
struct Screens {
    const Context& ui;
    const Services& services;

    PageHeader header{ui};
    ModeTabs modeTabs{ui};
    ViewButtons viewButtons{ui};
    // The header's title is used here, so the header must be declared earlier. The same holds
    // wherever an initialiser names another screen: moving a line changes both the stacking and
    // what is already built.
    EquationField equationField{ui, services.device.language, header.title()};
    AccuracySlider accuracySlider{ui};
    RemoteToggle remoteToggle{ui};

    PlotArea plot{ui};
    PlotGestures plotGestures{ui, plot.canvas()};
    TickLabels tickLabels{ui, plot.layer2D()};
    InfinityOption infinityOption{ui, plot.layer2D()};
    SpaceView space{ui, services.device.screenSize};
    RangeReadout rangeReadout{ui, space.layer3D()};
    GraphLayers graphLayers{ui, plot.layer2D(), space.layer3D()};
    DataPanel dataPanel{ui};
    CalculusTools calculus{ui, plot.layer2D(), dataPanel};
    RemoteEvaluator remote{ui, services.http, services.options.evalHost};

    Notices notices{ui, services.preferences};
    PanelLayer panels{ui};
    Menu menu{ui, panels};
    SaveButton saveButton{ui};
    Keypad keypad{ui};
    // The lambda looks up the keypad at each call through this object's address, so a copied or
    // moved Screens would still ask the old one.
    PageGestures pageGestures{ui, panels, [this] { return keypad.shown(); }};

    AboutPage aboutPage{ui, panels};
    ExamplesPage examplesPage{ui, panels};
    CalculusPage calculusPage{ui, panels};
    LanguageList languageList{ui, panels, services.preferences};
    // Both lists are the same kind of panel, told apart by their code and by the stored list they
    // show.
    GraphListPanel deviceList{ui, panels, PanelCode::DeviceGraphs, services.savedGraphs.deviceGraphs};
    GraphListPanel uploadedList{ui, panels, PanelCode::UploadedGraphs, services.savedGraphs.uploadedGraphs};
};

}  // namespace qx
