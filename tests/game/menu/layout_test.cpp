// What the menu shows at once keeps apart: the art inside the picture and
// clear of the list and the chooser, the questions clear of the tagline,
// opaque panels, the information panel clear of the top edge.
#include "tests/game/menu/menu_fixture.h"

namespace qm::test {
namespace {

// A rectangle in the menu's space, whose origin is the middle of the picture.
struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
}

constexpr double kBottom = 240;  // half the picture's height

Box on_screen(const Node2D& n, Vec2 from, Vec2 to) {
    Vec2 a = n.to_global(from), b = n.to_global(to);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
Box art_box(const Sprite2D& s) {
    Vec2 half = s.texture->size() * 0.5;
    return on_screen(s, s.offset - half, s.offset + half);
}
// The ink of a label's text: its laid-out lines.
Box words(const RichTextLabel& l) {
    const Vec2 size = l.get_content_size();
    const double w = l.size.x > 0 ? l.size.x : size.x;
    return on_screen(l, {0, 0}, {w, size.y});
}

class MenuLayout : public MenuFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        auto [lang, theme] = GetParam();
        m = open_to_list([&](game::setting_save& s) {
            s.language = lang;
            s.main_menu_trio = theme;
        });
        ASSERT_NE(m, nullptr);
        d.step(90);  // the reveal's slides have ended
    }
    Box trio() { return art_box(*static_cast<Sprite2D*>(m->trio)); }
    game::main_menu* m = nullptr;
};

}  // namespace

TEST_P(MenuLayout, TheArtSitsWholeBelowTheList) {
    const Box art = trio();
    EXPECT_LE(art.y1, kBottom + 0.5) << "the art is cut by the bottom edge: " << art;
    EXPECT_GE(art.x0, -kBottom);
    for (RichTextLabel* row : {m->choice_1, m->items, m->settings, m->achievements})
        EXPECT_FALSE(words(*row).meets(art)) << row->name() << " " << words(*row) << " meets the art " << art;
}

// Each icon ends left of its own row's word (the longest words reach furthest).
TEST_P(MenuLayout, TheIconsStandLeftOfTheirWords) {
    std::vector<std::pair<RichTextLabel*, std::string>> rows;
    const std::string lines = m->choice_1->get_parsed_text();
    for (std::size_t at = 0, end; at <= lines.size(); at = end + 1) {
        end = std::min(lines.find('\n', at), lines.size());
        rows.push_back({m->choice_1, lines.substr(at, end - at)});
    }
    for (RichTextLabel* l : {m->items, m->settings, m->achievements}) rows.push_back({l, l->get_parsed_text()});
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [row, word] = rows[i];
        const double width = row->font->string_width(word, row->font_size);
        const double word_left = row->to_global({(row->size.x - width) * 0.5, 0}).x;
        const Box icon = art_box(*m->icons[i]);
        EXPECT_LT(icon.x1, word_left) << "the icon of \"" << word << "\" " << icon << " meets the word";
    }
}

TEST_P(MenuLayout, TheChooserKeepsClearOfTheArtAndTheTopEdge) {
    tap("confirm");
    d.step(120);
    ASSERT_TRUE(m->dif_choice->visible);
    const Box art = trio();
    for (Label* l : {m->time_counter, m->page_counter}) {
        const Box b = on_screen(*l, {0, 0}, l->size);
        EXPECT_FALSE(b.meets(art)) << l->name() << " " << b << " meets the art " << art;
    }
    EXPECT_FALSE(words(*m->dif_choice).meets(art)) << words(*m->dif_choice) << " meets the art " << art;
    EXPECT_GE(words(*m->b_info).y0, -kBottom + 12) << "the information touches the top edge";
}

// The wins counter of a full record, on every page: clear of the mode panel,
// the trophy and the mark of the developer fill in the bottom-left corner.
TEST_P(MenuLayout, TheWinsCounterKeepsClearOfThePanelTheTrophyAndTheCheatMark) {
    game::developer_fill(m->save);
    m->dif_change_txt();
    ASSERT_TRUE(m->dev_cheat_label->visible);
    ASSERT_TRUE(m->trophy->visible);
    tap("confirm");
    d.step(120);
    // The counter's ink: its text is left-aligned, as wide as its longest line.
    RichTextLabel& wins = *m->ach_counter;
    const double wrap = wins.size.x;
    wins.size.x = 0;
    const Vec2 ink = wins.get_content_size();
    wins.size.x = wrap;
    ASSERT_LT(ink.x, wrap) << "the counter wraps";
    const Box counter = on_screen(wins, {0, 0}, ink);
    // The mark stands on the screen-fixed layer: there the origin is the top-left corner.
    Box mark = on_screen(*m->dev_cheat_label, {0, 0}, m->dev_cheat_label->size);
    mark = {mark.x0 - 427, mark.y0 - kBottom, mark.x1 - 427, mark.y1 - kBottom};
    EXPECT_FALSE(counter.meets(mark)) << "the counter " << counter << " meets the cheat mark " << mark;
    EXPECT_FALSE(counter.meets(art_box(*m->trophy))) << "the counter " << counter << " meets the trophy";
    EXPECT_GE(counter.x0, -427) << "the counter is cut by the left edge";
    for (int page = 0; page < 5; ++page) {
        const Box panel = on_screen(*m->dif_choice, {0, 0}, {m->dif_choice->size.x > 0 ? m->dif_choice->size.x : m->dif_choice->get_content_size().x, m->page_counter->position.y + m->page_counter->size.y});
        EXPECT_FALSE(counter.meets(panel)) << "page " << m->dif.page << ": the counter " << counter << " meets the mode panel " << panel;
        tap("right");
        d.step(100);
    }
}

TEST_P(MenuLayout, TheQuestionsStandClearOfTheTaglineAndHideWhatIsBehind) {
    taps({"down", "down", "confirm"});
    d.step(90);
    ASSERT_TRUE(m->on_reset);
    auto* panel = m->reset_q->get<ColorRect>("panel");
    ASSERT_NE(panel, nullptr);
    const Box question = on_screen(*panel, {0, 0}, panel->size);
    EXPECT_FALSE(question.meets(words(*m->demo))) << "the reset question " << question << " covers the tagline";
    EXPECT_FALSE(question.meets(words(*m->choice_1))) << "the reset question covers the list";
    tap("cancel");
    d.step(90);

    // The panels draw opaque: nothing behind them shows through.
    Node* quit = m->find_child("panel_for_quit", true);
    ASSERT_NE(quit, nullptr);
    for (ColorRect* p : {panel, quit->get<ColorRect>("frame")}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->color.a, 1.0) << p->name();
        auto* fill = p->get<ColorRect>("fill");
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->color.a, 1.0) << p->name();
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndThemes, MenuLayout,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}));

}  // namespace qm::test
