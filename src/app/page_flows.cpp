/*
 * Ties the page to what lies around it: the window's size, the stored graphs, the upload server
 * and the browser. The constructor hangs callbacks on the screens, and they capture this object,
 * so it must stay in place while the screens can call them. Saving stores the graph on the device
 * first, then tries to upload it with its table of points, and the save button gets one report on
 * both. Bytes under way are counted in bytesUploading_, which limits the next form.
 */
#include "app/page_flows.h"

#include <algorithm>
#include <optional>

#include "protocol/form.h"
#include "protocol/paths.h"
#include "protocol/wire_limits.h"

namespace qx {
namespace {

/// The forms that wait for the server lie in memory, and quick taps on a slow line must not fill it.
constexpr std::size_t kMostBytesUploading = 3 * kMaxBodySize;

std::string dateStampOf(const QDateTime& time) {
    return dateStamp(time.date().year(), time.date().month(), time.date().day(), time.time().hour(),
                     time.time().minute());
}

/// Nothing if the form would be longer than `limit`.
std::optional<std::string> uploadForm(const GraphDocument& document, const GraphResult& result,
                                      const SavedGraphTitle& title, std::size_t limit) {
    FullDocumentWriter writer(document, result.calculusLabel, result.rows.size());
    for (const PointIndex index : result.rows) {
        // Tested before each row, so a huge table is given up soon after it passes the limit
        // instead of being written out in full.
        if (writer.size() > limit) return std::nullopt;
        const PointRecord& point = result.points[index];
        // A point without a calculus value is written with 0, so each row has the same four
        // numbers.
        writer.addPoint({point.x, point.y, point.z}, result.calculusValue(index).value_or(0));
    }
    Form form;
    form.emplace_back(kDocumentVariable, std::move(writer).finish());
    form.emplace_back(kUploadNameVariable, uploadName(title));
    std::string body = encodeForm(form);
    // Tested again because encoding lengthens the text: an escaped byte such as = takes three,
    // %3D.
    if (body.size() > limit) return std::nullopt;
    return body;
}

}  // namespace

PageFlows::PageFlows(Screens& screens, GraphFlows& graph)
    : screens_(screens), ui_(screens.ui), services_(screens.services), graph_(graph) {
    ui_.pageRoot.alignToPixels();
    ui_.stage.setCatchAll(ui_.page);

    PanelLayer& panels = screens_.panels;
    panels.attach(PanelCode::Data, screens_.dataPanel.parts());
    screens_.viewButtons.onData = [&panels] { panels.transition(PanelCode::Data); };
    screens_.dataPanel.onClose = [&panels] { panels.transition(closing(PanelCode::Data)); };

    screens_.saveButton.onSave = [this] { saveGraph(); };
    screens_.deviceList.onPicked = [this](const SavedGraphEntry& entry) {
        // An entry that cannot be read reopens as a default GraphDocument.
        graph_.reopenGraph(readDocument(entry.data).value_or(GraphDocument()));
    };
    screens_.uploadedList.onPicked = [this](const SavedGraphEntry& entry) { viewUpload(entry); };
    screens_.menu.onSitePage = [this](std::string_view path) { openPage(services_.options.site, path); };
    screens_.calculusPage.onArticle = [this](std::string_view path) { openPage(services_.options.encyclopedia, path); };
}

void PageFlows::layOut() {
    // Set first, because the steps below multiply by it. A window twice as wide as kPageWidth
    // gives 2.
    ui_.state.pageScale = ui_.stage.size().width() / kPageWidth;
    ui_.page.setScale(ui_.state.pageScale);
    ui_.stage.textInput().setMarkStart(kDragStart * ui_.state.pageScale);
    screens_.keypad.fitToWindow();

    screens_.pageGestures.stopPageScroll();
    const bool typing = screens_.keypad.shown() && !screens_.panels.anyShown();
    // While the keypad is up and no panel covers the page, the page is shifted so that the
    // equation field's top meets the window's top edge.
    ui_.pageRoot.setY(typing ? -EquationField::kTop * ui_.state.pageScale : 0);
    screens_.dataPanel.parts().sheet->raise();

    screens_.panels.repair();
    if (screens_.keypad.sliding()) screens_.keypad.close();
}

void PageFlows::saveGraph() {
    const SharedState& state = ui_.state;
    // A refused equation was never evaluated, and is stored as it was entered.
    const std::string& evaluated = state.result->equation;
    const GraphDocument document{.mode = state.mode,
                                 .view = state.view,
                                 .accuracy = state.accuracy,
                                 .equation = evaluated.empty() ? state.enteredEquation : evaluated,
                                 .sortColumn = screens_.dataPanel.sortColumn(),
                                 .precision = state.precision};
    // Read once, so that the device's title and the upload's, which adds the calculus suffix,
    // carry the same time.
    const std::string stamp = dateStampOf(services_.device.localTime());
    const std::string text = equationForTitle();
    const bool stored =
        services_.savedGraphs.deviceGraphs.append({savedGraphTitle(stamp, text), writeDocument(document)});
    upload(document, savedGraphTitle(stamp, text, calculusSuffix(state.result->calculusLabel)), stored);
}

/// What the graph reopens as, whatever has been keyed into the field since.
std::string PageFlows::equationForTitle() const {
    const SharedState& state = ui_.state;
    if (state.enteredEquation.empty()) return screens_.equationField.fixedStart().toStdString();
    // The answer to a calculation has taken its place.
    const std::string text = screens_.equationField.text();
    // After entering 1+1, the field and the result both hold the answer, which becomes the title.
    // Once more is keyed in, they differ and the title is 1+1 again. A refused equation leaves the
    // result's text empty, and the first test keeps an emptied field from matching it.
    return !text.empty() && text == state.result->equation ? text : state.enteredEquation;
}

void PageFlows::upload(const GraphDocument& document, const SavedGraphTitle& title, bool stored) {
    const QString& host = services_.options.fileHost;
    // No form exceeds this limit, so bytesUploading_ stays within kMostBytesUploading and the
    // unsigned subtraction cannot wrap. With two and a half times kMaxBodySize under way, half of
    // it is left; with three, nothing is, and the save is reported as not uploaded.
    const std::size_t limit = std::min(kMaxBodySize, kMostBytesUploading - bytesUploading_);
    const auto form = host.isEmpty() ? std::nullopt : uploadForm(document, *ui_.state.result, title, limit);
    if (!form) return screens_.saveButton.report({.uploaded = false, .stored = stored});

    bytesUploading_ += form->size();
    // The reply comes after this function has returned, so the title and the size are captured by
    // value. The callback must run once for each post, or the count of bytes drifts.
    services_.http.post(host, kUploadPath, *form, kMaxUploadReplySize,
                        [this, title, stored, bytes = form->size()](const HttpReply& reply) {
                            bytesUploading_ -= bytes;
                            const bool uploaded = reply.succeeded();
                            // A failed upload is not listed, and counts as listed here so that it
                            // does not spoil the report on what was stored.
                            const bool listed =
                                !uploaded || services_.savedGraphs.uploadedGraphs.append(uploadedGraphEntry(title));
                            screens_.saveButton.report({.uploaded = uploaded, .stored = stored && listed});
                        });
}

void PageFlows::viewUpload(const SavedGraphEntry& entry) const {
    const QString& host = services_.options.fileHost;
    // Tested here because the scheme in front would make an empty host look like a usable base to
    // openPage.
    if (!host.isEmpty()) openPage("https://" + host, viewingPath(entry.title));
}

void PageFlows::openPage(const QString& base, std::string_view path) const {
    if (!base.isEmpty()) services_.device.openInBrowser(QUrl(base + QString::fromUtf8(path)));
}

}  // namespace qx
