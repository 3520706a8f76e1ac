#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawState.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenDamage.h"
#include "engine/render/Texture.h"
#include "platform/Device.h"

namespace radever {

class Camera;
class Drawable;

/// Draws the scene in one sorted pass. It asks the device for the GPU only when something is to be drawn.
class Renderer {
 public:
  explicit Renderer(platform::Device& device) : device{device} {}
  static Renderer& Current();

  /// Draws again what changed since the last picture drawn, and shows the screen if anything did or `always`. True
  /// when it showed it.
  bool DrawScreen(bool always = true);
  /// The next picture is drawn whole, as after the window lost what it showed.
  void RepaintAll() { damage.Forget(); }
  /// Draws the screen and reads it back.
  platform::Picture CaptureScreen();
  /// All the work of `DrawScreen` that comes before the GPU.
  void PrepareScreen();
  /// Of the last picture prepared.
  int DrawCalls() const { return list.BatchCount(); }
  /// Gives back the memory of the packed pictures that nothing has drawn since the last call.
  void UnloadUnusedAssets();
  /// Starts reading, on the device's background thread, the pictures that drawing a node needs; true once they are
  /// all ready, so that showing it makes no frame wait. A renderer that has never drawn on a device without a display
  /// needs none.
  bool ReadyToDraw(const Node& node);

  /// Draws what a camera sees.
  void Render(const Camera& camera, const RenderTarget& target);
  /// Replaces the target's content with a whole texture, through one pass of a material.
  void Blit(Texture& source, const RenderTarget& target, const Material& material = {}, int pass = 0);
  platform::Picture Read(const RenderTarget& target);

 private:
  friend class Camera;

  struct Visible {
    Drawable* drawable;
    DrawState state;
  };

  /// Sorted in place of the larger `Visible`; the number keeps equals in the order of the hierarchy.
  struct Place {
    SortKey key;
    uint32_t number;
    auto operator<=>(const Place&) const = default;
  };

  void Collect(const Node& node, DrawState state, const Camera* camera);
  void ListScene(Vec2 size, const Camera* camera);
  /// Draws the list whole into a target.
  void SubmitInto(Texture& target, Vec2i size, Color background);
  /// Draws the list into areas of the screen.
  void SubmitScreen(platform::Gpu& gpu, Vec2i size, Color background, std::span<const platform::Gpu::Area> areas);
  Color ScreenBackground() const;
  GpuTextures& Textures();
  /// Gives the textures the detail that the screen can show.
  void FollowScreen(GpuTextures& gpuTextures) const;
  Texture::Worker Worker() const;

  platform::Device& device;
  std::optional<GpuTextures> textures;
  std::vector<const Camera*> cameras;
  std::vector<Visible> visible;
  std::vector<Place> places;
  std::vector<DrawList::Item> items;
  DrawList list;
  ScreenDamage damage;
  /// What the device drew over the last picture shown.
  std::vector<platform::Gpu::Area> systemViews;
};

}  // namespace radever
