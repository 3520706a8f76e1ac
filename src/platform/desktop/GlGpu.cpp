/*
 * Draws batches of triangles with OpenGL ES 3.0, repainting only the areas that Begin was given. A
 * picture runs from KeepsScreen, which tells whether the last one can be built upon, through
 * Begin, SetGeometry and Draw to Show. With `windowBuffer` set, drawing goes straight to the
 * window and the buffer's identity tells whether old content is still there; without it, the
 * picture is kept in a texture that Show copies to the window. Buffers are made at first need and
 * programs at the first batch that uses them, so a GL context must be current by then.
 */
#include "platform/desktop/GlGpu.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>

#include "platform/desktop/GlShaders.h"

namespace radever::platform {
namespace {

constexpr int BytesPerPixel = 4;
// Of the extension that lets textures keep their bytes in the order blue, green, red, alpha.
constexpr GLenum Bgra = 0x80E1;

GLuint Name(Gpu::TextureId texture) { return static_cast<GLuint>(texture); }

// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Storage grows to a few sizes only and is kept: the driver takes it from the C library's heap, and storage of a new
// size every frame left the heap with holes that fitted nothing, and fresh storage every frame is fresh pages to fault
// in.
void Fill(GLenum target, std::size_t& capacity, std::span<const std::byte> data) {
  constexpr std::size_t Smallest = 4096;
  if (data.size() > capacity) {
    // For example, 5000 bytes get storage of 8192, and a later 6000 fit into it without a new
    // allocation.
    capacity = std::bit_ceil(std::max(data.size(), Smallest));
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size()), data.data());
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL only marks the shader here and frees it with the program it is attached to. Compile errors
  // are not looked at: a shader that did not compile makes the link fail, and Link reports that.
  glDeleteShader(shader);
}

GLuint Link(const shaders::Shader& shader, int pass, std::size_t slots) {
  // The version must be the very first line of the source, ahead of the shared text. The two
  // decimals keep the bias a float literal, since GLSL ES does not turn integers into floats by
  // itself.
  const auto header = fmt::format("#version 300 es\n#define PASS {}\n#define SLOTS {}\n#define MIPMAP_BIAS {:.2f}\n",
                                  pass, slots, Gpu::MipmapBias);
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, fmt::format("{}{}", header, shaders::Vertex));
  Attach(program, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", header, shaders::FragmentPrelude, shader.fragment));
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  std::array<char, 1024> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The graphics driver refused the shader \"{}\"; it needs OpenGL ES 3.0. {}",
                                       shader.name, reason.data()));
}

std::map<std::string, int, std::less<>> PropertiesOf(GLuint program) {
  std::map<std::string, int, std::less<>> properties;
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 64> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
    // Only uniforms with a leading underscore are filled from a batch's properties; "projection"
    // and "textures" are set by name elsewhere. A name has to fit into 63 characters and its
    // terminator.
    if (name.front() == '_') properties.emplace(name.data(), glGetUniformLocation(program, name.data()));
  }
  return properties;
}

// Areas that do not meet give a size of zero or less: x 0 to 10 against x 20 to 25 gives a width
// of 10 - 20 = -10. Callers must test for that before using it as a scissor.
Gpu::Area Within(const Gpu::Area& a, const Gpu::Area& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
  const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(width) * BytesPerPixel;
  // With 5 rows it swaps 0 with 4 and 1 with 3, and the middle one stays. The lower row is counted
  // from the end, so the buffer must hold exactly `height` rows.
  for (int row = 0; row < height / 2; ++row) {
    const auto upper = pixels.begin() + row * stride;
    std::swap_ranges(upper, upper + stride, pixels.end() - (row + 1) * stride);
  }
}

}  // namespace

GlGpu::~GlGpu() {
  if (!Created()) return;
  // Textures from CreateTexture are not among what is deleted here; they belong to the caller
  // until DestroyTexture.
  for (const auto& [variant, program] : programs) glDeleteProgram(program.name);
  glDeleteSamplers(1, &nearestSampler);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteFramebuffers(1, &screenFramebuffer);
  glDeleteTextures(1, &screenPicture);
  for (const auto& stream : streams) {
    glDeleteBuffers(1, &stream.indexBuffer);
    glDeleteBuffers(1, &stream.vertexBuffer);
    glDeleteVertexArrays(1, &stream.vertexArray);
  }
}

Gpu::TextureId GlGpu::CreateTexture(std::span<const Picture> levels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (GLint level = 0; const Picture& picture : levels) {
    // A picture without pixels leaves its content to be drawn.
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.empty() ? nullptr : picture.rgba.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // GL otherwise expects levels down to a single pixel and treats a shorter chain as incomplete
  // when mipmaps are sampled. Three levels make the last one 2.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
  return TextureId{texture};
}

void GlGpu::UpdateRows(TextureId texture, int firstRow, int width, std::span<const std::uint8_t> pixels) {
  // The number of rows follows from the data: 2048 bytes at a width of 256 are 2048 / 1024 = 2
  // rows. The width must not be zero.
  const int rows = static_cast<int>(pixels.size()) / (width * BytesPerPixel);
  glBindTexture(GL_TEXTURE_2D, Name(texture));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void GlGpu::DestroyTexture(TextureId texture) {
  const GLuint name = Name(texture);
  glDeleteTextures(1, &name);
}

bool GlGpu::KeepsScreen(int width, int height) {
  if (!windowBuffer) return screenFramebuffer != 0 && width == screenWidth && height == screenHeight;
  // Show compares against this buffer, so with a window buffer the question belongs before the
  // drawing of each picture.
  begunBuffer = windowBuffer();
  return shownBuffer == begunBuffer;
}

void GlGpu::Begin(TextureId newTarget, int width, int height, std::array<float, 4> clearColor,
                  std::span<const Area> newAreas) {
  target = newTarget;
  targetWidth = width;
  targetHeight = height;
  areas.assign(newAreas.begin(), newAreas.end());
  if (target == TextureId::None) {
    // Only a picture for the screen sets this, so drawing to a texture in between does not disturb
    // what Show will conclude.
    drawingWhole = areas.size() == 1 && areas.front() == Area{0, 0, width, height};
    // This has to precede BindTarget, which binds the framebuffer that is made or resized here.
    if (!windowBuffer) KeepScreen(width, height);
  }
  BindTarget(target);
  glViewport(0, 0, width, height);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  for (const Area& area : areas) {
    // On a screen 100 high, an area at y 10 with height 20 starts at 100 - 10 - 20 = 70 from the
    // bottom.
    glScissor(area.x, target == TextureId::None ? height - area.y - area.height : area.y, area.width, area.height);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glEnable(GL_BLEND);
  // This blending expects colours that have already been multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool GlGpu::Show() {
  if (windowBuffer) {
    // The driver takes the window's buffer at the picture's first drawing, of the size that the window has then. Had
    // the window changed since the picture began, that may be a new buffer with only the parts drawn on it.
    const std::uint64_t now = windowBuffer();
    const bool whole = drawingWhole || now == begunBuffer;
    begunBuffer = now;
    // An incomplete picture leaves no shown buffer, so the next KeepsScreen answers false and the
    // partial content is not built upon.
    shownBuffer = whole ? std::optional{now} : std::nullopt;
    areas.assign({Area{0, 0, targetWidth, targetHeight}});
    return whole;
  }
  // A blit obeys the scissor, and the last area drawn would otherwise be all that reaches the
  // window.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, screenWidth, screenHeight, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Later draws land on the window alone and leave the kept picture as it was.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
  // What follows goes to the window, over the whole of it.
  areas.assign({Area{0, 0, screenWidth, screenHeight}});
  return true;
}

void GlGpu::SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  if (!Created()) CreateBuffers();
  // Taking the streams in turn avoids writing at once into buffers that the GPU may still be
  // reading for the previous geometry.
  auto& stream = streams[nextStream++ % streams.size()];
  glBindVertexArray(stream.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer);
  Fill(GL_ARRAY_BUFFER, stream.vertexCapacity, std::as_bytes(vertices));
  // The index buffer needs no binding here because the vertex array remembers it from
  // CreateBuffers; the binding of GL_ARRAY_BUFFER is not part of that state.
  Fill(GL_ELEMENT_ARRAY_BUFFER, stream.indexCapacity, std::as_bytes(indices));
}

void GlGpu::Draw(const Batch& batch) {
  // This comes before the test of the areas, so an unknown shader throws even when the batch would
  // draw nothing.
  const Program& program = ProgramFor(batch);
  const auto reaches = [&batch](const Area& area) {
    const Area clip = Within(batch.clip, area);
    return clip.width > 0 && clip.height > 0;
  };
  if (std::ranges::none_of(areas, reaches)) return;
  glUseProgram(program.name);
  for (const auto& [name, location] : program.properties) {
    const auto given = std::ranges::find(batch.properties, std::string_view{name}, &Property::name);
    // A property that the batch leaves out is set to zeros, because a program keeps its uniforms
    // and would reuse the value of an earlier batch.
    const auto value = given == batch.properties.end() ? std::array<float, 4>{} : given->value;
    glUniform4fv(location, 1, value.data());
  }
  for (GLenum unit = GL_TEXTURE0; const TextureId texture : batch.textures) {
    glActiveTexture(unit++);
    glBindTexture(GL_TEXTURE_2D, Name(texture));
  }
  const std::size_t nearest = batch.texelForPixel ? batch.textures.size() : 0;
  // A sampler overrides the filters of the texture on its unit and stays bound between draws, so
  // only the difference is changed. Going from 3 nearest units to 1 frees units 1 and 2; going
  // back binds them again.
  for (std::size_t unit = nearest; unit < nearestUnits; ++unit) {
    glBindSampler(static_cast<GLuint>(unit), 0);
  }
  for (std::size_t unit = nearestUnits; unit < nearest; ++unit) {
    glBindSampler(static_cast<GLuint>(unit), nearestSampler);
  }
  nearestUnits = nearest;

  // GL counts the screen's rows from the bottom. A texture is drawn upside down, which puts its top row first.
  const bool onScreen = target == TextureId::None;
  const float top = onScreen ? 1 : -1;
  // Read as scale and offset, this takes y 0 to 1 and y `targetHeight` to -1 on the screen, and
  // the other way round for a texture. In both cases x runs from -1 to 1.
  glUniform4f(program.projection, 2.f / targetWidth, -2 * top / targetHeight, -1, top);
  // The batch is drawn once for each area it reaches. Areas must not overlap, or translucent
  // pixels in the shared part would be blended twice.
  for (const Area& area : areas) {
    if (!reaches(area)) continue;
    const Area clip = Within(batch.clip, area);
    glScissor(clip.x, onScreen ? targetHeight - clip.y - clip.height : clip.y, clip.width, clip.height);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
  }
}

std::vector<std::uint8_t> GlGpu::ReadPixels(TextureId source, int width, int height) {
  // Starting from std::size_t keeps the whole product out of int, where a large picture could
  // overflow.
  std::vector<std::uint8_t> pixels(std::size_t{BytesPerPixel} * width * height);
  if (!Created()) CreateBuffers();
  // The screen is read as the window shows it.
  if (source == TextureId::None) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    // The source stays bound as the framebuffer afterwards, so drawing elsewhere needs a new
    // Begin.
    BindTarget(source);
  }
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (source == TextureId::None) FlipRows(pixels, width, height);
  return pixels;
}

void GlGpu::CreateBuffers() {
  glGenFramebuffers(1, &framebuffer);
  glGenSamplers(1, &nearestSampler);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glSamplerParameteri(nearestSampler, filter, GL_NEAREST);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glSamplerParameteri(nearestSampler, wrap, GL_CLAMP_TO_EDGE);
  }
  const auto attribute = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0, while floats pass
    // unchanged.
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
  };
  for (auto& stream : streams) {
    glGenVertexArrays(1, &stream.vertexArray);
    glGenBuffers(1, &stream.vertexBuffer);
    glGenBuffers(1, &stream.indexBuffer);
    glBindVertexArray(stream.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer);
    // The vertex array must be bound at this point, since it is what records the index buffer and
    // the attributes below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.indexBuffer);
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(3, 1, GL_FLOAT, offsetof(Vertex, slot));
  }
}

void GlGpu::BindTarget(TextureId texture) {
  if (!Created()) CreateBuffers();
  // Where the window keeps its picture there is no framebuffer of the screen's own, and 0 is the window's.
  if (texture == TextureId::None) return glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // One framebuffer serves all textures and is pointed at another one each time.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(texture), 0);
}

void GlGpu::KeepScreen(int width, int height) {
  if (!Created()) CreateBuffers();
  // At an unchanged size the old pixels survive, which is what KeepsScreen promises.
  if (screenFramebuffer != 0 && width == screenWidth && height == screenHeight) return;
  if (screenFramebuffer == 0) glGenFramebuffers(1, &screenFramebuffer);
  glDeleteTextures(1, &screenPicture);
  glGenTextures(1, &screenPicture);
  screenWidth = width;
  screenHeight = height;
  glBindTexture(GL_TEXTURE_2D, screenPicture);
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
  // In the window's own order of bytes where the driver has it, the picture goes to the window as a plain copy.
  glTexImage2D(GL_TEXTURE_2D, 0, Bgra, width, height, 0, Bgra, GL_UNSIGNED_BYTE, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenPicture, 0);
  if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // RGBA8 is a format that OpenGL ES 3.0 guarantees can be drawn to, so it serves where the
    // driver refuses the other order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenPicture, 0);
  }
}

const GlGpu::Program& GlGpu::ProgramFor(const Batch& batch) {
  const auto* shader = std::ranges::find(shaders::All, batch.shader, &shaders::Shader::name);
  if (shader == shaders::All.end() || batch.pass < 0 || batch.pass >= shader->passes) {
    throw std::invalid_argument(fmt::format("There is no shader \"{}\" with a pass {}.", batch.shader, batch.pass));
  }
  const std::size_t slots = batch.textures.size();
  // The number of textures is part of the key because it is compiled into the source as SLOTS. A
  // failed Link stores nothing, so the next batch of that kind tries again.
  const Variant variant{shader->name, batch.pass, slots};
  if (const auto known = programs.find(variant); known != programs.end()) return known->second;

  const GLuint name = Link(*shader, batch.pass, slots);
  std::array<GLint, TextureSlots> units{};
  // Element 0 of "textures" reads unit 0, element 1 unit 1 and so on, matching the order in which
  // Draw binds them. A batch may have at most TextureSlots textures.
  std::iota(units.begin(), units.end(), 0);
  // glUniform calls act on the program in use, so it must be made current before its units are
  // set.
  glUseProgram(name);
  if (slots > 0) glUniform1iv(glGetUniformLocation(name, "textures"), static_cast<GLsizei>(slots), units.data());
  return programs[variant] = {name, glGetUniformLocation(name, "projection"), PropertiesOf(name)};
}

}  // namespace radever::platform
