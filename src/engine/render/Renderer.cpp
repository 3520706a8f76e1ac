/*
 * Turns the current scene into one sorted list of drawings and sends it to the GPU, for the screen
 * or for a render target. A walk of the nodes gathers what is visible, then sorting and mesh
 * building fill the list. The screen path compares that list with the last picture and redraws
 * only the areas that differ, while a target is drawn whole. Both paths share the same list and
 * working vectors, so each listing replaces the one before and must be submitted before the next
 * begins.
 */
#include "engine/render/Renderer.h"

#include <array>
#include <bit>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"
#include "platform/Window.h"

namespace radever {
namespace {

using platform::Gpu;

constexpr Vec2 ReferenceScreen{1080, 1920};
// Half a step of an 8-bit channel: any opacity below it rounds to 0.
constexpr float Invisible = 0.5f / 255;
// Glyphs are not aligned to pixels; drawn a little larger and reduced, they look the same wherever they stand.
constexpr float Oversampling = 1.5f;

/// The density of an unscaled canvas, halved or doubled to come nearest to the real one.
float SteadyDensity(const Affine& toPixels, float canvasDensity) {
  // The determinant is a scale of area, so its root is one of length. It is negative when an axis
  // is flipped, as the view flips y, hence the absolute value.
  const float scale = std::sqrt(std::abs(toPixels.Determinant())) / canvasDensity;
  // A smoothly changing scale thus yields just four densities. With a canvas density of 0.5 and a
  // root of 0.75, the scale is 1.5, the step 2 and the result 0.5 * 2 * 1.5 = 1.5.
  const float step = scale < 0.7f ? 0.5f : scale < 1.4f ? 1 : scale < 2.8f ? 2 : 4;
  return canvasDensity * step * Oversampling;
}

/// The mipmap that the GPU would draw a page from on such a screen, at the reference layout's scale: the levels above
/// it need not be there.
int HalvingsFor(Vec2i screen) {
  // Both sides must be above zero, which FollowScreen checks before it calls.
  const float density = std::min(screen.x / ReferenceScreen.x, screen.y / ReferenceScreen.y);
  const float level = std::log2(1 / density) + Gpu::MipmapBias;
  // Rounds to the nearest level. A 270 by 480 screen has density 0.25, so level 2 before the bias;
  // a screen larger than the reference can go negative and is held at 0.
  return std::max(static_cast<int>(std::floor(level + 0.5f)), 0);
}

/// What a target is cleared to, premultiplied as every colour that the GPU takes.
std::array<float, 4> ClearColor(Color background) {
  const Color premultiplied = background * background.a;
  return {premultiplied.r, premultiplied.g, premultiplied.b, background.a};
}

void Unpremultiply(platform::Picture& picture) {
  for (uint8_t *pixel = picture.rgba.data(), *end = pixel + picture.rgba.size(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 0 || alpha == 255) continue;
    // At alpha 128 a channel of 64 becomes 127. One of 200 would become 398 and wrap in its byte,
    // so it stops at 255.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel] * 255 / alpha, 255);
  }
}

}  // namespace

Renderer& Renderer::Current() { return Engine::Current().Renderer(); }

bool Renderer::DrawScreen(bool always) {
  FollowScreen(Textures());
  PrepareScreen();
  list.Prepare(Textures());
  const Vec2i size = device.Window().Size();
  const Color background = ScreenBackground();
  // The rotation keeps the two halves from cancelling out: without it, (1, 1, 1, 1) and (0.5, 1,
  // 0.5, 1) would both give 0.
  const std::uint64_t backgroundLook =
      std::bit_cast<std::uint64_t>(std::array{background.r, background.g}) ^
      std::rotl(std::bit_cast<std::uint64_t>(std::array{background.b, background.a}), 1);
  const Gpu::Area whole{0, 0, size.x, size.y};
  // Compare also records these marks as the last picture, even when nothing is drawn. The system
  // views of the last picture are passed in so that what lay under them is drawn again.
  std::span<const Gpu::Area> changed = damage.Compare(list.Marks(), whole, backgroundLook, systemViews);
  if (changed.empty() && !always) return false;

  // The areas are taken for drawn: a picture that fails part way leaves them wrong, and the next is drawn whole.
  try {
    Gpu& gpu = device.Gpu();
    // Drawing only parts relies on the rest of the last picture still being there.
    if (!gpu.KeepsScreen(size.x, size.y)) changed = {&whole, 1};
    SubmitScreen(gpu, size, background, changed);
    // When showing fails, the picture is drawn whole and shown once more; the second result is not
    // checked.
    if (!gpu.Show()) {
      SubmitScreen(gpu, size, background, {&whole, 1});
      gpu.Show();
    }
    Textures().FreeUnused();
    // Kept for the next Compare, so it is asked for only after the picture is shown.
    systemViews = device.DrawSystemViews();
  } catch (...) {
    damage.Forget();
    throw;
  }
  return true;
}

void Renderer::SubmitScreen(Gpu& gpu, Vec2i size, Color background, std::span<const Gpu::Area> areas) {
  gpu.Begin(Gpu::TextureId::None, size.x, size.y, ClearColor(background), areas);
  list.Submit(gpu, areas);
}

void Renderer::PrepareScreen() { ListScene(device.Window().Size(), nullptr); }

platform::Picture Renderer::CaptureScreen() {
  DrawScreen();
  const Vec2i size = device.Window().Size();
  platform::Picture picture{size.x, size.y, device.Gpu().ReadPixels(Gpu::TextureId::None, size.x, size.y)};
  // A screen need not keep an alpha channel, and never shows it.
  for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  return picture;
}

void Renderer::Render(const Camera& camera, const RenderTarget& target) {
  const Vec2i size{target.Width(), target.Height()};
  const bool clears = camera.Settings().clear == Camera::Clear::SolidColor;
  ListScene(size, &camera);
  // A camera that does not clear to a solid colour starts from a transparent target.
  SubmitInto(target.GetTexture(), size, clears ? camera.Settings().background : Color::Clear());
}

void Renderer::Blit(Texture& source, const RenderTarget& target, const Material& material, int pass) {
  const Rect whole{{}, Vec2(target.Width(), target.Height())};
  // The source must already be owned by a shared pointer, or shared_from_this throws.
  Mesh mesh{.texture = source.shared_from_this(), .spriteArea = {{}, Vec2(source.Width(), source.Height())}};
  mesh.AddRect(whole, {0, 0}, mesh.spriteArea.size);
  list.Begin(whole.size);
  list.Add({.mesh = mesh, .material = material, .clip = whole, .bounds = whole, .pass = pass});
  SubmitInto(target.GetTexture(), {target.Width(), target.Height()}, Color::Clear());
}

platform::Picture Renderer::Read(const RenderTarget& target) {
  const Gpu::TextureId id = Textures().Upload(target.GetTexture());
  platform::Picture picture{target.Width(), target.Height()};
  picture.rgba = device.Gpu().ReadPixels(id, picture.width, picture.height);
  Unpremultiply(picture);
  return picture;
}

// The state is passed by value, so what a node changes reaches its descendants but not its
// siblings.
void Renderer::Collect(const Node& node, DrawState state, const Camera* camera) {
  state.Enter(node);
  // Ends the whole subtree, while the camera test below skips only this node's own drawables.
  if (state.opacity < Invisible) return;
  for (const auto& component : node.Components()) {
    Drawable* drawable = component->IsRunning() ? component->AsDrawable() : nullptr;
    if (!drawable || drawable->Alpha() * state.opacity < Invisible || (camera && !camera->Sees(node))) continue;
    // The number is the index that the next line fills, so the two pushes must stay in this order.
    places.push_back({drawable->SortKeyWithin(state.key), static_cast<uint32_t>(visible.size())});
    visible.push_back({drawable, state});
  }
  for (const Node& child : node.Children()) {
    if (child.IsActive()) Collect(child, state, camera);
  }
}

void Renderer::ListScene(Vec2 size, const Camera* camera) {
  visible.clear();
  places.clear();
  items.clear();
  Collect(Scene::Current().Root(), {}, camera);
  std::ranges::sort(places);

  // The view's height spans twice Camera::Size in world units, with the origin at the centre and y
  // turned to point down.
  const float zoom = size.y / (2 * Camera::Size);
  const Affine view{{zoom, 0}, {0, -zoom}, size / 2.f};
  const Rect whole{{}, size};
  const float canvasDensity = std::min(size.x / ReferenceScreen.x, size.y / ReferenceScreen.y);
  for (const Place& place : places) {
    const auto& [drawable, state] = visible[place.number];
    const Affine toPixels = view * drawable->MeshToWorld();
    // Flattened to a line or a point, it covers no pixels.
    if (toPixels.Determinant() == 0) continue;
    items.push_back({.mesh = drawable->CurrentMesh(SteadyDensity(toPixels, canvasDensity)),
                     .material = drawable->GetMaterial(),
                     .toPixels = toPixels,
                     .tint = drawable->GetColor().WithAlpha(drawable->Alpha() * state.opacity),
                     .clip = state.clip ? view.BoxAround(*state.clip).Intersection(whole) : whole,
                     .bounds = drawable->MeshBounds()});
  }
  // Only now that every mesh is built, since a late text may have grown the atlas that an early one uses.
  list.Begin(size);
  for (const DrawList::Item& item : items) list.Add(item);
}

// Leaves the screen's damage record alone, so drawing into a target does not force a full repaint.
void Renderer::SubmitInto(Texture& target, Vec2i size, Color background) {
  list.Prepare(Textures());
  Gpu& gpu = device.Gpu();
  const Gpu::Area whole{0, 0, size.x, size.y};
  gpu.Begin(Textures().Upload(target), size.x, size.y, ClearColor(background), {&whole, 1});
  list.Submit(gpu, {&whole, 1});
  target.MarkDrawnInto();
  Textures().FreeUnused();
}

Color Renderer::ScreenBackground() const {
  const Camera::Options* hindmost = nullptr;
  for (const Camera* camera : cameras) {
    const Camera::Options& settings = camera->Settings();
    if (settings.clear != Camera::Clear::SolidColor || camera->Target()) continue;
    // The lowest depth wins, and among equals the camera listed first.
    if (!hindmost || settings.depth < hindmost->depth) hindmost = &settings;
  }
  return hindmost ? hindmost->background.WithAlpha(1) : Color::Black();
}

void Renderer::UnloadUnusedAssets() {
  if (textures) textures->FreeIdle();
}

bool Renderer::ReadyToDraw(const Node& node) {
  if (!textures && !device.HasDisplay()) return true;
  // Set before prefetching, so that the textures are read at the detail the screen needs.
  FollowScreen(Textures());
  return PrefetchTexturesBelow(node, Textures());
}

void Renderer::FollowScreen(GpuTextures& gpuTextures) const {
  // A hidden window may measure nothing.
  const Vec2i screen = device.Window().Size();
  // A zero side would also make HalvingsFor divide by zero; the earlier setting stays instead.
  if (screen.x > 0 && screen.y > 0) gpuTextures.SetHalvings(HalvingsFor(screen));
}

Texture::Worker Renderer::Worker() const {
  // Captures the device and not the renderer, so the device must outlive the work.
  return [&device = device](std::function<void()> work) { device.RunInBackground(std::move(work)); };
}

// Created on first use, which is when the device is first asked for its GPU here.
GpuTextures& Renderer::Textures() { return textures ? *textures : textures.emplace(device.Gpu(), Worker()); }

}  // namespace radever
