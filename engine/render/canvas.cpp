/*
 * Turns drawing calls in local coordinates into coloured, textured vertices in target pixels and
 * feeds them to the sprite batch. Colours are multiplied by the modulate first, and drawing that
 * would not show is dropped before the batch state changes. Rectangles and textures go in as
 * quads, while polygons, lines and circles become indexed triangles through draw_mesh. Screen
 * copies and clips go straight to the renderer, so they flush the batch first to keep everything
 * in the order it was drawn.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/texture.h"

namespace qm {

// Without a shader of its own, a fully transparent mix or add changes no
// pixel (a multiply darkens even then): such drawing is left out.
bool Canvas::unseen(Color c) const { return !material_ && blend_ != BlendMode::Multiply && !(c.a > 0); }

// The sheet a texture is drawn from, where it shows the same picture: read
// within the picture (no tiling, no shader, whose UVs are the texture's own)
// and filtered as the sheet is.
const Texture* Canvas::sheet_for(const Texture& t, bool repeat, Rect2 src) const {
    const Texture* s = t.sheet();
    if (!s || repeat || material_ || t.filter != s->filter || t.mipmaps) return nullptr;
    // A src of negative size has its end before its position, so the smaller and larger of the two
    // are tested on each axis.
    const Vec2 a = src.position, e = src.end();
    if (std::min(a.x, e.x) < 0 || std::min(a.y, e.y) < 0 || std::max(a.x, e.x) > t.width() ||
        std::max(a.y, e.y) > t.height())
        return nullptr;
    return s;
}

// Repeat has no meaning without a texture; forcing it to false gives untextured drawing the same
// state whatever the caller passed.
void Canvas::use(const Texture* t, bool repeat) {
    batch_.set_state(DrawState{t, material_, blend_, t ? repeat : false});
}

Vertex Canvas::corner(Vec2 p, Vec2 uv, Color c) const {
    Vec2 q = xf_.xform(p);
    return Vertex{float(q.x), float(q.y), float(uv.x), float(uv.y), float(c.r), float(c.g), float(c.b), float(c.a)};
}

void Canvas::draw_rect(Rect2 r, Color c) {
    Color m = modulate_ * c;
    if (unseen(m)) return;
    use(nullptr, false);
    Vertex* v = batch_.add_quad();
    Vec2 e = r.end();
    v[0] = corner(r.position, {0, 0}, m);
    v[1] = corner({e.x, r.position.y}, {1, 0}, m);
    v[2] = corner(e, {1, 1}, m);
    v[3] = corner({r.position.x, e.y}, {0, 1}, m);
}

void Canvas::draw_rect_outline(Rect2 r, Color c, double w) {
    Vec2 p = r.position, e = r.end();
    draw_rect({p, {r.size.x, w}}, c);
    draw_rect({{p.x, e.y - w}, {r.size.x, w}}, c);
    // The side strips fit between the top and bottom ones, so a translucent colour is not laid
    // twice at the corners: height 20 and w 2 leave sides of 16, starting at y + 2.
    draw_rect({{p.x, p.y + w}, {w, r.size.y - 2 * w}}, c);
    draw_rect({{e.x - w, p.y + w}, {w, r.size.y - 2 * w}}, c);
}

void Canvas::draw_texture(const Texture& t, Vec2 pos, Color c) { draw_texture_rect(t, {pos, t.size()}, c); }

void Canvas::draw_texture_rect(const Texture& t, Rect2 dst, Color c, bool flip_h, bool flip_v) {
    draw_texture_region(t, dst, {{0, 0}, t.size()}, c, false, flip_h, flip_v);
}

void Canvas::draw_texture_region(const Texture& t, Rect2 dst, Rect2 src, Color c, bool repeat, bool flip_h,
                                 bool flip_v) {
    // An empty texture would lead to a division by zero below.
    if (t.width() <= 0 || t.height() <= 0) return;
    Color m = modulate_ * c;
    if (unseen(m)) return;
    const Texture* drawn = &t;
    if (const Texture* s = sheet_for(t, repeat, src)) {
        drawn = s;
        // From here src counts in sheet pixels, and the division below uses the sheet's size: src
        // x 0 to 16 with a sheet origin at 64 on a sheet 256 wide gives u 0.25 to 0.3125.
        src.position += t.sheet_origin();
    }
    use(drawn, repeat);
    double iw = 1.0 / drawn->width(), ih = 1.0 / drawn->height();
    double u0 = src.position.x * iw, v0 = src.position.y * ih;
    double u1 = src.end().x * iw, v1 = src.end().y * ih;
    // Flipping swaps only the UVs; the corners keep their places and order.
    if (flip_h) std::swap(u0, u1);
    if (flip_v) std::swap(v0, v1);
    // Corners from the transform's basis: cheaper than four full transforms.
    Vec2 o = xf_.xform(dst.position), ax = xf_.x * dst.size.x, ay = xf_.y * dst.size.y;
    Vec2 p[4] = {o, o + ax, o + ax + ay, o + ay};
    double uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Vertex* v = batch_.add_quad();
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex{float(p[i].x), float(p[i].y), float(uv[i][0]), float(uv[i][1]),
                      float(m.r),    float(m.g),    float(m.b),         float(m.a)};
}

void Canvas::draw_mesh(std::span<const Vec2> pts, std::span<const std::uint32_t> idx, std::span<const Color> colors,
                       std::span<const Vec2> uvs, const Texture* texture, bool repeat) {
    if (pts.empty() || idx.empty() || colors.empty()) return;
    // One visible colour is enough to keep the mesh, since a gradient may fade to nothing at some
    // points.
    if (std::all_of(colors.begin(), colors.end(), [&](Color c) { return unseen(modulate_ * c); })) return;
    // From the sheet only where every UV lies within the picture.
    const Texture* sheet = nullptr;
    if (texture && texture->sheet() &&
        std::all_of(uvs.begin(), uvs.end(), [](Vec2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }))
        sheet = sheet_for(*texture, repeat, {{0, 0}, texture->size()});
    use(sheet ? sheet : texture, repeat);
    std::vector<Vertex> v(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Unless there is exactly one colour per point, the first colour serves the whole mesh.
        Color c = modulate_ * colors[colors.size() == pts.size() ? i : 0];
        Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{0, 0};
        if (sheet)
            uv = Vec2{(texture->sheet_origin().x + uv.x * texture->width()) / sheet->width(),
                      (texture->sheet_origin().y + uv.y * texture->height()) / sheet->height()};
        v[i] = corner(pts[i], uv, c);
    }
    // Triangles naming a point that does not exist are dropped singly and the rest still drawn;
    // one or two indices left over at the end are ignored.
    std::vector<std::uint32_t> safe;
    safe.reserve(idx.size() - idx.size() % 3);
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        if (idx[i] < pts.size() && idx[i + 1] < pts.size() && idx[i + 2] < pts.size())
            safe.insert(safe.end(), {idx[i], idx[i + 1], idx[i + 2]});
    batch_.add(v, safe);
}

void Canvas::draw_polygon(std::span<const Vec2> pts, std::span<const Color> colors, std::span<const Vec2> uvs,
                          const Texture* texture, bool repeat) {
    // A polygon that yields no indices draws nothing, as draw_mesh returns on an empty list.
    auto idx = triangulate_polygon(pts);
    draw_mesh(pts, idx, colors, uvs, texture, repeat);
}

void Canvas::draw_line(Vec2 a, Vec2 b, Color c, double width) {
    Vec2 pts[2] = {a, b};
    draw_polyline(pts, c, width, false);
}

void Canvas::draw_polyline(std::span<const Vec2> pts, Color c, double width, bool closed) {
    Strip s = polyline_strip(pts, width, closed);
    Color cs[1] = {c};
    draw_mesh(s.points, s.indices, cs);
}

void Canvas::draw_circle(Vec2 centre, double radius, Color c) {
    if (radius <= 0) return;
    // The number of sides follows the local radius, before the transform: radius 4 would give 6
    // and is raised to 12, radius 20 gives 30, and from 64 on it stays at 96.
    int n = std::clamp(static_cast<int>(radius * 1.5), 12, 96);
    std::vector<Vec2> pts(n + 1);
    std::vector<std::uint32_t> idx;
    pts[0] = centre;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        pts[i + 1] = centre + Vec2{std::cos(a), std::sin(a)} * radius;
        // The modulo closes the fan: with n = 12 the last triangle, i = 11, joins the centre to
        // rim points 12 and 1.
        idx.insert(idx.end(), {0u, std::uint32_t(i + 1), std::uint32_t((i + 1) % n + 1)});
    }
    Color cs[1] = {c};
    draw_mesh(pts, idx, cs);
}

void Canvas::copy_screen(std::optional<Rect2> local_rect) {
    if (!copies_read_) return;
    batch_.flush();
    Rect2 r{{0, 0}, target_size_};
    if (local_rect) {
        Vec2 p = xf_.xform(local_rect->position);
        // Starting from an empty rectangle at the first corner keeps the target's origin out of
        // the bounds. All four corners are needed, since under rotation two opposite ones do not
        // span the whole box.
        Rect2 b{p, {0, 0}};
        b = b.expand_to(xf_.xform({local_rect->end().x, local_rect->position.y}));
        b = b.expand_to(xf_.xform(local_rect->end()));
        b = b.expand_to(xf_.xform({local_rect->position.x, local_rect->end().y}));
        r = b;
    }
    batch_.renderer().copy_screen(r);
}

void Canvas::push_clip(Rect2 rect) {
    batch_.flush();
    Vec2 e = rect.end();
    Color w = Color::white();
    Vertex q[4] = {corner(rect.position, {0, 0}, w), corner({e.x, rect.position.y}, {0, 0}, w), corner(e, {0, 0}, w),
                   corner({rect.position.x, e.y}, {0, 0}, w)};
    // Two triangles share the diagonal from q[0] to q[2]; passing transformed corners rather than
    // an upright box lets the clip follow rotation and skew.
    Vertex tris[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
    batch_.renderer().push_clip(tris);
}

void Canvas::pop_clip() {
    // Quads still waiting in the batch were drawn under this clip and must go out before it ends.
    batch_.flush();
    batch_.renderer().pop_clip();
}

}  // namespace qm
