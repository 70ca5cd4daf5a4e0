#pragma once

#include "panels/help_page.h"

namespace qx {

/// How to write equations, what to do about a graph that looks wrong, and how fine each accuracy level samples.
class AboutPage : HelpPage {
public:
    AboutPage(const Context& context, PanelLayer& panels);

private:
    void buildRemedy();
    void buildInputTable();
    void buildParagraphs();
    void buildAccuracyTable();
    void buildRemoteNote();
    void addKeyPicture(QPointF position, const QString& caption);
};

}  // namespace qx
