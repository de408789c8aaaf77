/*
 * Draws small scenes and judges them by pixels, bounds and draw statistics. Assets are written
 * first, objects are made from YAML, and a picture is captured on demand, so field changes are
 * checked by drawing again. Most tests look through the fixture's camera, which sees the Default
 * layer from z = -20. Reading a colour at a world point needs that camera active, because the
 * point is projected through the main one.
 */
#include "engine/render/Model.h"
#include "engine/render/ModelMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Trail.h"
#include "engine/render/Volume.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::ThrowsMessage;

class RenderTest : public EngineTest {
 protected:
  // The camera member below is made before this body runs, so its YAML cannot use these assets.
  // ArmL is marked mirror, which gives the doll an ArmR that is not written here.
  RenderTest() {
    WriteAsset("Cube.yaml", "shapes: [box 30c030 2]");
    WriteAsset("Doll.yaml", R"(
joints:
  Body at 0 1 0:
  Body/ArmL at -1 0 0 turn 0 0 20 mirror:
  Body/ArmL/Hand at -1 0 0:
    - box white 1 at -.25 0 0 glow
)");
  }

  static Picture Shoot() { return Use<Renderer>().Capture(); }
  // The statistics belong to the last draw, so draw first and compare differences against an empty
  // scene.
  static DrawStats Cost() {
    Use<Renderer>().Draw();
    return Use<Renderer>().LastStats();
  }

  static Color ColorAt(const Vec3& point) {
    const Picture picture = Shoot();
    const Vec3 pixel = Camera::Main()->WorldToScreen(point);
    // Screen points count y from the bottom and picture rows from the top, so y is flipped.
    return picture.At({pixel.x, static_cast<float>(picture.size.y) - pixel.y});
  }

  // The pixels that differ from the corner's.
  static int Covered() {
    const Picture picture = Shoot();
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) count += picture.At({x, y}) != picture.At({0, 0}) ? 1 : 0;
    }
    return count;
  }

  Object& camera = Make("{position: [0, 0, -20], Camera: {layers: Default}}");
};

TEST_F(RenderTest, JointsBecomeMirroredObjectsAndKeepWhatWasAuthored) {
  // Body's authored height of 3 replaces the model's 1, and the Sword hangs below a hand that
  // exists only through mirroring.
  Object& doll = Make("{Model: Doll, children: {Body: {position: [0, 3, 0]}, Body/ArmR/Hand/Sword: {}}}");
  const Vec3 left = doll.Find("Body/ArmL/Hand")->Position();
  // From the body at (0, 3), go 1 left to the arm, then 1 along it turned by 20 degrees: x is -1 -
  // 0.94 and y is 3 - 0.34.
  EXPECT_THAT(left, IsNear(Vec3(-1.94f, 2.66f, 0), 0.01f));
  EXPECT_THAT(doll.Find("Body/ArmR/Hand/Sword")->Position(), IsNear(left * Vec3(-1, 1, 1), 0.001f));
  EXPECT_NEAR(doll.Get<Model>()->WorldBounds().Center().x, 0, 0.001f);
}

TEST_F(RenderTest, ShapesFollowTheirJointAndGoWithIt) {
  Object& doll = Make("Model: Doll");
  const int both = Covered();
  doll.Find("Body/ArmL")->SetActive(false);
  // The two arms are mirror images, so hiding one leaves half the pixels.
  EXPECT_NEAR(Covered(), both / 2, both / 20);

  Object& hand = *doll.Find("Body/ArmR/Hand");
  // A joint taken out of the doll must keep drawing its shape at its own place, even with the doll
  // 500 units away.
  hand.SetParent(nullptr);
  hand.SetPosition({0, -4, 0});
  doll.SetPosition({500, 0, 0});
  EXPECT_GT(ColorAt({0, -4, 0}).r, 0.8f);

  hand.Destroy();
  Step();
  EXPECT_EQ(Covered(), 0);
}

// A face wound the wrong way is culled, and takes away from the volume.
TEST_F(RenderTest, EveryKindOfShapeIsClosedAndFacesOutward) {
  const std::vector<std::pair<std::string, float>> volumes{
      {"box white 1 2 3", 6},
      {"box white 2 bevel 1", 4.0f / 3},
      {"box white 1 at 2 0 0 mirror row 2 0 2 0", 4},
      {"ball white 1 sides 48", 4.17f},
      {"cyl white 1 2 sides 4", 4},
      {"cone white 1 3 sides 4 ring 3", 6},
      {"rod white 1 1 0 0 0 3 0 4 sides 4", 10},
      {"torus white 2 .5 sides 48", 6.27f},
      {"slab white 2 0 0 0 2 1 2 1 1 2 1 2 0", 6},
  };
  for (const auto& [line, expected] : volumes) {
    const auto model = ReadAs<ModelData>(Value::Parse("shapes: [" + line + "]", "Test.yaml"));
    const Triangles& mesh = model.Baked().triangles;
    // Each vertex takes as many entries as attributes says, with the position in the first. The
    // shift by 1 matters for holes: a missing face in a plane through the origin would add nothing
    // and go unnoticed, while a closed mesh keeps its volume wherever it stands.
    const auto corner = [&](std::size_t i) { return Vec3(mesh.vertices[mesh.indices[i] * mesh.attributes]) + 1.0f; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    EXPECT_NEAR(volume, expected, 0.03f) << line;
  }
}

TEST_F(RenderTest, ABrokenModelNamesItsFileAndLine) {
  for (const char* fault :
       {"    - blob white 1", "    - box mauve 1", "    - box white 1 2", "    - box white 1 shiny",
        "    - ball white 1 sides 9999", "  Tail/Tip:\n    - box white 1", "  Arm mirror:\n    - box white 1"}) {
    const std::string text = std::string("joints:\n  Body:\n    - box white 1\n") + fault;
    EXPECT_THAT([&] { ReadAs<ModelData>(Value::Parse(text, "Broken.yaml")); },
                ThrowsMessage<ContentError>(HasSubstr("Broken.yaml:4")))
        << fault;
  }
}

TEST_F(RenderTest, MaterialFieldsFlashDissolveAndSink) {
  Model& model = *Make("Model: Cube").Get<Model>();
  const int whole = Covered();
  // The cube is green, so merely multiplying by this colour would leave green above red. The flash
  // has to outweigh the model's own colour.
  model.color = {1, 0.39f, 0.39f, 1};
  const Color flash = ColorAt(Vec3(0));
  EXPECT_GT(flash.r, 2 * flash.g);

  // This field says how much has dissolved, not how opaque the model is: 0.5 leaves roughly half
  // the pixels, and 1 leaves none.
  model._Alpha = 0.5f;
  EXPECT_NEAR(Covered(), whole * 0.6, whole * 0.3);
  model._Alpha = 1;
  EXPECT_EQ(Covered(), 0);

  // The cube's top is at y = 1 by itself, so the bounds must follow the field.
  model._Height = 0.25f;
  EXPECT_FLOAT_EQ(model.WorldBounds().max.y, 0.25f);
}

TEST_F(RenderTest, EqualModelsShareADrawCallAndUnseenOnesCostNothing) {
  const DrawStats empty = Cost();
  for (int i = 0; i < 50; ++i) Make("{Model: Cube, Glow: {}}");
  const Object& aside = Make("{Model: Cube, Glow: {}, position: [40, 0, 0]}");
  // At z = -40 this one is behind the camera.
  Make("{Model: Doll, position: [0, 0, -40]}");
  // Inner names no layer, and standing in plain view it would cost something on Default, so it
  // must take its parent's.
  Make("{layer: Viewer, children: {Inner: {Model: Doll}}}");
  const DrawStats full = Cost();
  // One call for all the cubes and one for all their glows. Each pair adds 12 triangles for the
  // box and 2 for the glow.
  EXPECT_EQ(full.drawCalls - empty.drawCalls, 2);
  EXPECT_EQ(full.triangles - empty.triangles, 50 * (12 + 2));
  EXPECT_FALSE(IsInView(aside));
  // IsInView must answer for the new direction without another draw.
  camera.LookAt(aside.Position());
  EXPECT_TRUE(IsInView(aside));
}

// Such as the loader's: each but the first rehearses a way of painting the world, and none shows it.
TEST_F(RenderTest, PicturesWithNoCameraRehearseUnseenUntilAllIsRehearsed) {
  camera.SetActive(false);
  const Picture night = Shoot();
  // The first picture sets the plain cost. Later ones cost more while they rehearse, so a return
  // to this number marks the end, and the limit of 50 catches a rehearsal that does not finish.
  const int plainCost = Use<Renderer>().LastStats().drawCalls;
  int rehearsals = 0;
  for (; rehearsals < 50; ++rehearsals) {
    ASSERT_TRUE(Shoot().pixels == night.pixels) << "picture " << rehearsals;
    if (Use<Renderer>().LastStats().drawCalls == plainCost) break;
  }
  EXPECT_THAT(rehearsals, AllOf(Gt(0), Lt(50)));

  camera.SetActive(true);
  Make("Model: Cube");
  EXPECT_GT(Covered(), 1000);
}

TEST_F(RenderTest, APictureCameraFilmsItsLayersOnNothing) {
  Make("{Model: Cube, layer: Viewer, position: [0, 1.5, 0]}");
  Make("{Model: Cube, position: [0, -1.5, 0]}");
  Camera& viewer = *Make("{position: [0, 0, -10], Camera: {pictureSize: 64, layers: Viewer}}").Get<Camera>();
  EXPECT_EQ(&Camera::Main()->Owner(), &camera);
  // The texture comes into being with the first draw, not with the camera.
  EXPECT_EQ(viewer.PictureTexture(), 0U);
  Shoot();
  EXPECT_NE(viewer.PictureTexture(), 0U);

  const Picture picture = Use<Renderer>().Capture(viewer);
  // Rows 18 and 46 lie equally far above and below the middle row, 32. The upper cube is on the
  // Viewer layer; the lower one is not, and there the picture must stay transparent.
  EXPECT_EQ(picture.At({32, 18}).a, 1);
  EXPECT_GT(picture.At({32, 18}).g, 0.6f);
  EXPECT_EQ(picture.At({32, 46}).a, 0);
}

TEST_F(RenderTest, VolumesAddUp) {
  Make("Model: Cube");
  const Color plain = ColorAt(Vec3(0));
  Make("Volume: {profile: {saturation: 20}}");
  Volume& volume = *Make("Volume: {saturation: -100}").Get<Volume>();
  const Color grey = ColorAt(Vec3(0));
  EXPECT_NEAR(grey.r, grey.g, 0.01f);
  // Losing its colour brightens the red of a green cube, since all channels meet at one grey.
  EXPECT_GT(grey.r, plain.r);
  volume.postExposure = -10;
  EXPECT_LT(ColorAt(Vec3(0)).g, 0.03f);
}

TEST_F(RenderTest, ABurstEndsAndStartsAgainWhenEnabled) {
  const int empty = Cost().triangles;
  Object& sparks = Make("Particles: {burst: 10, life: 0.5}");
  for (int round = 0; round < 2; ++round) {
    Play(0.2f);
    // Ten particles of two triangles each. By 0.6 seconds all have outlived their life of 0.5, and
    // the second round shows that enabling starts a fresh burst.
    EXPECT_EQ(Cost().triangles - empty, 20);
    Play(0.4f);
    EXPECT_EQ(Cost().triangles, empty);
    sparks.SetActive(false);
    sparks.SetActive(true);
  }
}

TEST_F(RenderTest, AClearedTrailDoesNotJoinTheOldPlaceToTheNew) {
  Object& shot = Make("{position: [-2, 0, 0], Trail: {seconds: 1}}");
  Step();
  shot.SetPosition({2, 0, 0});
  EXPECT_GT(Covered(), 0);
  // The trail lasts 1 second, so after a single step it would still stretch from -2 to 2 if Clear
  // had left the old points.
  shot.Get<Trail>()->Clear();
  Step();
  EXPECT_EQ(Covered(), 0);
}

TEST_F(RenderTest, ScatterKeepsInsideItsOutlineAndOffThePaths) {
  WriteAsset("Dot.yaml", "shapes: [box ff0000 .6 glow]");
  camera.SetPosition({0, 40, 0});
  // Turned 90 degrees about x, the camera looks straight down from a height of 40.
  camera.SetRotation(FromAngles({90, 0, 0}));
  Make(R"(
Ground: {colors: ["#00ff00"], paths: [{points: [[-9, 0], [9, 0]], width: 3, color: "#0000ff"}]}
Scatter: {models: {Dot: 1}, inside: [[-4, -6], [4, -6], [4, 6], [-4, 6]], spacing: 0.2, ground: .}
)");
  // Dots of 0.6 set 0.2 apart overlap, so one pixel is enough to judge by. The three points lie in
  // the outline clear of the path, on the path (z from -1.5 to 1.5), and outside the outline,
  // where x ends at 4.
  EXPECT_GT(ColorAt({0, 0, 4}).r, 0.6f);
  EXPECT_GT(ColorAt({0, 0, 0}).b, 0.6f);
  EXPECT_GT(ColorAt({6, 0, 4}).g, 0.6f);
}

}  // namespace
}  // namespace engine
