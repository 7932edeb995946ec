/*
 * Turns YAML pages into HTML files that need no separate style sheet. BuildPages reads each source
 * into a Page by way of the Describe methods, and ToHtml puts the page together from Elements. The
 * output is named after the source file alone, without the folder it came from.
 */
#include "content/pages.h"

#include "base/files.h"
#include "base/strict_read.h"
#include "base/strings.h"
#include "content/project/project.h"

namespace tessaly::content {
namespace {

// Goes through Element like other text, but browsers do not decode entities inside a style
// element, so it must not contain `&` or `<`.
constexpr char kStyle[] =
    "body{max-width:44em;margin:3em auto;padding:0 1em;font:17px/1.5 Inter,system-ui,sans-serif;"
    "color:#1F2A44;background:#F4F6FA}"
    "details{margin:.5em 0;padding:.75em 1em;border-radius:12px;background:#FFF}"
    "summary{cursor:pointer;color:#1C63B8;font-weight:600}"
    "pre{font-size:13px;white-space:pre-wrap}";

struct Notice {
  std::string title;
  /// An installed file, which is quoted whole.
  std::string file;

  void Describe(base::Fields& fields) {
    fields.Required("title", title);
    fields.Required("file", file);
  }
};

struct Page {
  std::string title;
  std::vector<std::string> paragraphs;
  std::vector<Notice> notices;

  void Describe(base::Fields& fields) {
    fields.Required("title", title);
    fields.Required("paragraphs", paragraphs);
    // Without notices the list stays empty, and the page simply ends after its paragraphs.
    fields.Optional("notices", notices);
  }
};

std::string Element(const std::string& tag, std::string_view text) {
  // The ampersand goes first, or the one in `&lt;` would be escaped again. `a<b` becomes `a&lt;b`.
  // The tag itself is not escaped.
  const std::string escaped = base::ReplaceAll(base::ReplaceAll(text, "&", "&amp;"), "<", "&lt;");
  return "<" + tag + ">" + escaped + "</" + tag + ">\n";
}

std::string ToHtml(const Page& page) {
  std::string html =
      "<!doctype html>\n<html lang=\"en\">\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width\">\n";
  // HTML lets the head and body tags be left out; the h1 starts the body.
  html += Element("title", page.title) + Element("style", kStyle) + Element("h1", page.title);
  for (const std::string& paragraph : page.paragraphs) html += Element("p", paragraph);
  for (const Notice& notice : page.notices) {
    html += "<details>" + Element("summary", notice.title) + Element("pre", base::ReadTextFile(notice.file)) +
            "</details>\n";
  }
  return html + "</html>\n";
}

}  // namespace

void BuildPages(Project& project) {
  project.ForEach("*/pages/*.yaml", [&](const Source& source) {
    project.AddFile("streaming/pages/" + source.file.stem().string() + ".html",
                    ToHtml(base::ReadStrictly<Page>(source.ReadYaml())));
  });
}

}  // namespace tessaly::content
