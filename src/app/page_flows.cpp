#include "app/page_flows.h"

#include "protocol/form.h"
#include "protocol/paths.h"
#include "protocol/wire_limits.h"

namespace qx {
namespace {

std::string dateStampOf(const QDateTime& time) {
    return dateStamp(time.date().year(), time.date().month(), time.date().day(), time.time().hour(),
                     time.time().minute());
}

std::string uploadForm(const GraphDocument& document, const GraphResult& result, const SavedGraphTitle& title) {
    FullDocumentWriter writer(document, result.calculusLabel, result.rows.size());
    for (const PointIndex index : result.rows) {
        const PointRecord& point = result.points[index];
        writer.addPoint({point.x, point.y, point.z}, result.calculusValue(index).value_or(0));
    }
    Form form;
    form.emplace_back(kDocumentVariable, std::move(writer).finish());
    form.emplace_back(kUploadNameVariable, uploadName(title));
    return encodeForm(form);
}

}  // namespace

PageFlows::PageFlows(Screens& screens, GraphFlows& graph)
    : screens_(screens), ui_(screens.ui), services_(screens.services), graph_(graph) {
    PanelLayer& panels = screens_.panels;
    panels.attach(PanelCode::Data, screens_.dataPanel.parts());
    screens_.viewButtons.onData = [&panels] { panels.transition(PanelCode::Data); };
    screens_.dataPanel.onClose = [&panels] { panels.transition(closing(PanelCode::Data)); };

    screens_.saveButton.onSave = [this] { saveGraph(); };
    screens_.deviceList.onPicked = [this](const SavedGraphEntry& entry) {
        graph_.reopenGraph(readDocument(entry.data).value_or(GraphDocument()));
    };
    screens_.uploadedList.onPicked = [this](const SavedGraphEntry& entry) { viewUpload(entry); };
    screens_.menu.onSitePage = [this](std::string_view path) { openPage(services_.options.site, path); };
    screens_.calculusPage.onArticle = [this](std::string_view path) { openPage(services_.options.encyclopedia, path); };
}

void PageFlows::layOut() {
    ui_.state.pageScale = ui_.stage.size().width() / kPageWidth;
    ui_.page.setScale(ui_.state.pageScale);

    screens_.pageGestures.stopPageScroll();
    const bool typing = screens_.keypad.shown() && !screens_.panels.anyShown();
    ui_.pageRoot.setY(typing ? -EquationField::kTop * ui_.state.pageScale : 0);
    screens_.dataPanel.parts().sheet->raise();

    screens_.panels.repair();
    if (screens_.keypad.sliding()) screens_.keypad.close();
    if (screens_.graphLayers.fading()) graph_.refit();
}

void PageFlows::saveGraph() {
    const SharedState& state = ui_.state;
    const GraphDocument document{.mode = state.mode,
                                 .view = state.view,
                                 .accuracy = state.accuracy,
                                 .equation = state.result->equation,
                                 .sortColumn = screens_.dataPanel.sortColumn(),
                                 .precision = state.precision};
    const std::string stamp = dateStampOf(services_.device.localTime());
    const std::string text = screens_.equationField.text();
    const SavedGraphTitle uploadTitle =
        savedGraphTitle(stamp, text, calculusSuffix(screens_.dataPanel.calculusLabel()));

    const bool stored =
        services_.savedGraphs.deviceGraphs.append({savedGraphTitle(stamp, text), writeDocument(document)});
    services_.http.post(services_.options.fileHost, kUploadPath, uploadForm(document, *state.result, uploadTitle),
                        kMaxUploadReplySize, [this, uploadTitle, stored](const HttpReply& reply) {
                            const bool uploaded = reply.succeeded();
                            const bool listed = !uploaded || services_.savedGraphs.uploadedGraphs.append(
                                                                 uploadedGraphEntry(uploadTitle));
                            screens_.saveButton.report({.uploaded = uploaded, .stored = stored && listed});
                        });
}

void PageFlows::viewUpload(const SavedGraphEntry& entry) const {
    const QString& host = services_.options.fileHost;
    if (!host.isEmpty()) openPage("https://" + host, viewingPath(entry.title));
}

void PageFlows::openPage(const QString& base, std::string_view path) const {
    if (!base.isEmpty()) services_.device.openInBrowser(QUrl(base + QString::fromUtf8(path)));
}

}  // namespace qx
