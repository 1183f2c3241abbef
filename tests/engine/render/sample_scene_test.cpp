#include <gtest/gtest.h>

#include "engine/render/text/font.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/render/sample_scene.h"

namespace qm::test {
namespace {

using SampleScene = GlTest;

// The showcase draws in a handful of calls, its text included.
TEST_F(SampleScene, DrawsEverythingInFewCalls) {
    RenderScene s(gl_backend(), {854, 480});
    build_sample_scene(s.root());
    Image img = s.frame();
    ASSERT_EQ(img.width, 854);
    if (Font::default_font()->valid()) {
        EXPECT_GT(count_near(img, Color(1, 1, 0), 40), 100);  // the yellow title
    }
    EXPECT_GT(count_near(img, Color(1, 0, 0), 40), 50);  // the soul and the red word
    EXPECT_LE(s.server.last_stats().draw_calls, 30);
}

}  // namespace
}  // namespace qm::test
