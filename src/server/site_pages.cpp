/*
 * Serves the site's fixed pages from text built into the program. The lookup compares the path
 * with each entry of a table and, on a match, joins the shared head, the entry's title and its
 * body into one HTML document. It reads constants only and returns a string of its own, so nothing
 * is kept between calls.
 */
#include "server/site_pages.h"

#include "protocol/paths.h"

namespace qx {
namespace {

// One page before assembly. The views own nothing; being in a constexpr table, they can point only
// at text that lasts as long as the program.
struct Page {
    std::string_view path;
    // Goes unescaped into both the title element and the heading, as the body goes into the page,
    // so characters such as `&` must already be written as HTML.
    std::string_view title;
    std::string_view body;
};

// A further entry is all that a new page needs. The texts state facts about the rest of the
// program, such as the 64 MB limit and what is stored, and nothing ties them to the code: a change
// there must be repeated here.
constexpr Page kPages[] = {
    {kPrivacyPolicyPath, "Privacy Policy", R"(
<p>Quorbitanix has no accounts, no advertising and no tracking.</p>
<h2>What the calculator stores</h2>
<p>Your language, which notices you have switched off, and your two lists of saved graphs stay on your device.</p>
<h2>What the calculator sends</h2>
<ul>
<li>While remote evaluation is on, each 2D or 3D equation goes to the evaluation server with the view and the accuracy
level, and with two counts: the operators and the variables in all equations since the calculator was started.</li>
<li>&ldquo;Save as XML&rdquo; sends the graph to the file server: its equation, view and points, under a name made of
the equation and your device's date and time.</li>
</ul>
<p>Both travel over HTTPS. Links open in your browser. The calculator sends nothing else.</p>
<h2>What this server stores</h2>
<p>It keeps uploaded graphs until its operator deletes them; emptying the list in the calculator does not. Whoever can
reach the server and knows or guesses a graph's name can read it. The server keeps no evaluations, no addresses and no
log of requests, and it sets no cookies.</p>
)"},
    {kTermsOfUsePath, "Terms of Use", R"(
<p>Quorbitanix finds graphs, derivatives and integrals numerically, from samples. Its results are approximations and
can miss fine detail. Check any result that you rely on.</p>
<p>This server evaluates equations and keeps uploaded graphs for the calculator. It has no accounts: whoever can reach
it can upload graphs and read them. Upload nothing that must stay private.</p>
<p>An upload may be up to 64&nbsp;MB in size and never replaces another graph of the same name. The server's operator
may delete uploads or stop the server at any time. The graphs in your device's own list do not depend on it.</p>
)"},
};

// Leaves the html element open for `sitePage` to close. The head and body tags may be omitted in
// HTML, and the character set stands before the title so that it is known when text follows.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>body { max-width: 40em; margin: 2em auto; padding: 0 1em; font: 1em/1.5 sans-serif }</style>
)";

}  // namespace

std::optional<std::string> sitePage(std::string_view path) {
    for (const Page& page : kPages) {
        // Only the exact path matches; one with a trailing slash or other letter case finds no
        // page.
        if (page.path != path) continue;
        std::string html(kHead);
        html.append("<title>Quorbitanix: ").append(page.title).append("</title>\n");
        html.append("<h1>").append(page.title).append("</h1>").append(page.body).append("</html>\n");
        return html;
    }
    return std::nullopt;
}

}  // namespace qx
