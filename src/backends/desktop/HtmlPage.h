#pragma once

#include <litehtml.h>

#include <map>
#include <optional>

#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace kuorimo {

/// A web page, laid out by litehtml and painted as display objects. It has text, colours, borders, images and links,
/// but no scripts and no outside style sheets. One CSS pixel is one unit of the sprite that it is painted on.
class HtmlPage final : private litehtml::document_container {
public:
    HtmlPage(Runtime& runtime, const std::string& html);
    virtual ~HtmlPage() = default;

    /// By their addresses as the page writes them; each is null until someone has fetched it.
    std::map<std::string, BitmapDataPtr> images;

    const std::string& title() const { return title_; }
    /// Lays the page out for a view of that size, paints it, and answers its height.
    int paint(Sprite& canvas, int width, int height);
    std::optional<std::string> linkAt(Point point);

private:
    using Handle = litehtml::uint_ptr;

    Handle create_font(const char* family, int size, int, litehtml::font_style, unsigned,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;
    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_background(Handle, const litehtml::background_paint& paint) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override { fill(marker.pos, marker.color); }
    void load_image(const char* source, const char*, bool) override { images.try_emplace(source); }
    void get_image_size(const char* source, const char*, litehtml::size& size) override;
    void set_caption(const char* caption) override { title_ = caption; }
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { tappedLink_ = url; }
    void get_client_rect(litehtml::position& client) const override { client = view_; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "ja"; }
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 26; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What litehtml asks of every container and these pages do without.
    void delete_font(Handle) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    void fill(const litehtml::position& box, const litehtml::web_color& color);
    /// The text field painted last, if text in that format at that point merely continues it.
    TextField* runEndingAt(Point point, const TextFormat& format) const;

    Runtime& runtime_;
    /// A font's handle is its index plus one.
    std::vector<TextFormat> fonts_;
    std::string title_;
    std::optional<std::string> tappedLink_;
    litehtml::position view_;
    /// Only while painting.
    Sprite* canvas_ = nullptr;
    litehtml::context context_;
    litehtml::document::ptr document_;
};

}  // namespace kuorimo
