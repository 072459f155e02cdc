/*
 * Turns HTML into display objects by answering litehtml's callbacks. While the constructor parses
 * the page, litehtml asks for fonts and names the title and the images; the owner then fills in
 * `images` and calls `paint`. That lays the page out by the sizes that the text and image
 * callbacks give, and the drawing callbacks add shapes, text fields and bitmaps to the canvas,
 * later ones on top. `linkAt` replays a tap on the finished layout, so it comes after a `paint`.
 */
#include "backends/desktop/HtmlPage.h"

#include <utility>

#include "core/Str.h"
#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Utf8.h"

namespace kuorimo {
namespace {

/// litehtml brings no default style of its own.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, ul, ol, hr, header, footer, section, center { display: block }
    head, title, meta, link, style, script { display: none }
    html { color: black }
    body { margin: 8px }
    p, h1, h2, h3, ul, ol { margin: 0.7em 0 }
    h1 { font-size: 1.6em }
    h2 { font-size: 1.3em }
    ul, ol { padding-left: 1.5em }
    li { display: list-item }
    hr { border-top: 1px solid gray }
    center { text-align: center }
    a { color: blue }
    img { display: inline-block }
    br { display: block }
    table { display: table }
    tbody { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle }
)";
constexpr int kLargestFont = 200;
/// Japanese has no spaces: from here on, a line may break before any character but those that must not begin one.
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"、。」』）！？ーっゃゅょッャュョ";

uint32_t rgb(const litehtml::web_color& color) {
    return color.red << 16 | color.green << 8 | color.blue;
}

}  // namespace

HtmlPage::HtmlPage(Runtime& runtime, const std::string& html) : runtime_(runtime) {
    // The style must be in the context before the document is made, since litehtml applies it
    // while creating the document.
    context_.load_master_stylesheet(kDefaultStyle);
    document_ = litehtml::document::createFromUTF8(html.c_str(), this, &context_);
}

// Only adds children, so the caller clears the canvas before painting again.
int HtmlPage::paint(Sprite& canvas, int width, int height) {
    view_ = {0, 0, width, height};
    // Media queries were first judged in the constructor, with an empty view, so they are judged
    // again once `view_` is set.
    document_->media_changed();
    document_->render(width);
    // A page 300 high in a view of 500 is painted 500 high, so that white fills the view; one of
    // 1200 keeps its 1200.
    const litehtml::position whole{0, 0, width, std::max(height, document_->height())};
    canvas_ = &canvas;
    fill(whole, {255, 255, 255});
    document_->draw(0, 0, 0, &whole);
    canvas_ = nullptr;
    return whole.height;
}

std::optional<std::string> HtmlPage::linkAt(Point point) {
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    litehtml::position::vector changed;
    document_->on_lbutton_down(x, y, x, y, changed);
    document_->on_lbutton_up(x, y, x, y, changed);
    // `on_anchor_click` sets the link during the button-up call above. Taking it out keeps it from
    // answering the next tap as well.
    return std::exchange(tappedLink_, {});
}

HtmlPage::Handle HtmlPage::create_font(const char* family, int size, int, litehtml::font_style, unsigned,
                                       litehtml::font_metrics* metrics) {
    size = std::clamp(size, 1, kLargestFont);
    // "sans-serif" contains "serif" too, so the second test is what keeps it Gothic.
    const bool serif = Str::contains(family, "serif") && !Str::contains(family, "sans");
    fonts_.push_back({.size = 1.0 * size, .face = serif ? FontFace::Mincho : FontFace::Gothic, .lineSpacing = 1});
    // The metrics are estimated from the size alone: 26 gives a descent of 3, an ascent of 23 and
    // an x-height of 13.
    metrics->height = size;
    metrics->descent = size / 8;
    metrics->ascent = size - metrics->descent;
    metrics->x_height = size / 2;
    return fonts_.size();
}

int HtmlPage::text_width(const char* text, Handle font) {
    const TextFormat& format = fonts_.at(font - 1);
    double width = 0;
    for (const char32_t character : decodeUtf8(text)) width += runtime_.fonts.advance(format.face, character);
    // Rounded after the sum, so that errors do not add up by character: three advances of 0.55 at
    // size 26 make 43, not three times 14.
    return static_cast<int>(std::lround(width * format.size));
}

void HtmlPage::split_text(const char* text, const std::function<void(const char*)>& onWord,
                          const std::function<void(const char*)>& onSpace) {
    std::u32string word;
    const auto endWord = [&] {
        if (!word.empty()) onWord(encodeUtf8(std::exchange(word, {})).c_str());
    };
    for (const char32_t character : decodeUtf8(text)) {
        if (character <= U' ') {
            endWord();
            onSpace(" ");
            continue;
        }
        // A break needs a wide character on at least one side. "Go日本。" becomes "Go", "日" and "本。":
        // the full stop may not begin a line, so it stays with the word before it.
        const bool besideWide = !word.empty() && std::max(word.back(), character) >= kFirstWideCharacter;
        if (besideWide && kNeverFirst.find(character) == kNeverFirst.npos) endWord();
        word += character;
    }
    endWord();
}

void HtmlPage::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                         const litehtml::position& box) {
    TextFormat format = fonts_.at(font - 1);
    format.color = rgb(color);
    const Point corner{1.0 * box.x, 1.0 * box.y};
    // litehtml draws word by word, and a wide character is often a word of its own, so continuing
    // the last field saves making one for each.
    TextField* run = runEndingAt(corner, format);
    if (run == nullptr) {
        run = &canvas_->addChild(runtime_.make<TextField>(runtime_, 0, 0, format));
        run->setAutoSize(TextField::AutoSize::Both);
        run->x = corner.x;
        run->y = corner.y;
    }
    run->appendText(text, {});
}

TextField* HtmlPage::runEndingAt(Point point, const TextFormat& format) const {
    auto* run = dynamic_cast<TextField*>(canvas_->children().back().get());
    // Words are placed by rounded widths, so the join may be off by up to 1. A run that ends at
    // 52.6 takes a word at 53 but not one at 54, which starts a new field at its exact place.
    if (run == nullptr || run->y != point.y || std::abs(run->x + run->textWidth() - point.x) > 1) return nullptr;
    const TextFormat& own = run->format();
    return own.size == format.size && own.color == format.color && own.face == format.face ? run : nullptr;
}

void HtmlPage::draw_background(Handle, const litehtml::background_paint& paint) {
    fill(paint.clip_box, paint.color);
    const auto found = images.find(paint.image);
    // Without a fetched picture, only the colour is painted.
    if (found == images.end() || !found->second) return;
    auto& bitmap = canvas_->addChild(runtime_.make<Bitmap>(runtime_, found->second));
    bitmap.x = paint.position_x;
    bitmap.y = paint.position_y;
    // Scales from the picture's own size to the laid-out one: 200 pixels shown 50 wide give 0.25.
    bitmap.scaleX = paint.image_size.width / found->second->width;
    bitmap.scaleY = paint.image_size.height / found->second->height;
}

void HtmlPage::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) {
    // Each side is a plain filled strip, and `fill` skips those without width. Left and right come
    // last, so their colours win at the corners.
    fill({box.x, box.y, box.width, borders.top.width}, borders.top.color);
    fill({box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width}, borders.bottom.color);
    fill({box.x, box.y, borders.left.width, box.height}, borders.left.color);
    fill({box.right() - borders.right.width, box.y, borders.right.width, box.height}, borders.right.color);
}

void HtmlPage::fill(const litehtml::position& box, const litehtml::web_color& color) {
    if (color.alpha == 0 || box.width <= 0 || box.height <= 0) return;
    canvas_->addChild(runtime_.make<Shape>(runtime_))
        .fillRect({1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height}, rgb(color), color.alpha / 255.0);
}

void HtmlPage::get_image_size(const char* source, const char*, litehtml::size& size) {
    const auto found = images.find(source);
    // A picture not fetched, or refused, takes no room. Since `paint` lays the page out anew, a
    // picture that has arrived by then gets its true size.
    const bool known = found != images.end() && found->second;
    size.width = known ? static_cast<int>(found->second->width) : 0;
    size.height = known ? static_cast<int>(found->second->height) : 0;
}

void HtmlPage::get_media_features(litehtml::media_features& media) const {
    media = {};
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = view_.width;
    media.height = media.device_height = view_.height;
}

}  // namespace kuorimo
