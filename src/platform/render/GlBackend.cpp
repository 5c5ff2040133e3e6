/*
 * Draws lists of shapes, pictures and text with OpenGL, using one shader program and one set of
 * buffers. Init builds them once; per frame, SetTarget must have given the window size before
 * BeginFrame clears, then DrawCamera runs for the cameras and EndFrame closes. DrawTriangles has
 * the mesh builder turn a list into batches, uploads the result and issues one draw call per batch
 * with its texture. Pictures are cached by serial until the back-end dies, text lines by size and
 * content until they go unused. DrawOffscreen takes the same path into a temporary frame buffer.
 */
#include "platform/render/GlBackend.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace bf {

namespace {

// Text textures not drawn for this many frames are freed.
constexpr long long kTextKeepFrames = 120;

// The body of both shaders is shared by GLSL 3.30 core and GLSL ES 3.00.
constexpr const char* kVertexBody = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
// GLSL ES has no default float precision in fragment shaders, so the precision line is required
// there; desktop GLSL accepts it without effect.
constexpr const char* kFragmentBody = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  // Pictures are stored first row first; v = 1 is their top row.
  fragColor = texture(uTex, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
}
)";

GLuint Compile(GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    char info[1024] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    log::Error("render: shader does not compile: {}", info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Passing null pixels reserves storage without filling it, as DrawOffscreen does for its target.
// `rowPixels` is the source row length in pixels, 0 meaning equal to the width. The new texture
// stays bound, and the caller owns it.
GLuint Upload(int width, int height, const void* rgba, int rowPixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // The default minifying filter expects mipmaps; since none are made, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping stops linear filtering from mixing in the opposite edge at the borders.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

std::unique_ptr<GlBackend> GlBackend::Create(bool gles) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<GlBackend> backend(new GlBackend());
  if (!backend->Init(gles)) return nullptr;
  return backend;
}

bool GlBackend::Init(bool gles) {
  // The version directive has to come before any other code, so it is put in front of the shared
  // body.
  const std::string header = gles ? "#version 300 es\n" : "#version 330 core\n";
  GLuint vs = Compile(GL_VERTEX_SHADER, header + kVertexBody);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header + kFragmentBody);
  if (vs == 0 || fs == 0) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here; it goes away together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    log::Error("render: shaders do not link");
    return false;
  }
  viewProjLocation_ = glGetUniformLocation(program_, "uViewProj");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uTex"), 0);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  // The vertex array records the index buffer binding and the attribute layout below, so it must
  // be bound first.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE maps the colour bytes 0 to 255 onto 0.0 to 1.0 for the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));

  // Untextured triangles sample this pixel: white times the vertex colour leaves the colour as it
  // is, so plain shapes need no second shader.
  const std::uint32_t whitePixel = 0xFFFFFFFFu;
  white_ = Upload(1, 1, &whitePixel, 0);
  return true;
}

GlBackend::~GlBackend() {
  for (auto& [serial, id] : pictures_) glDeleteTextures(1, &id);
  for (auto& [key, entry] : texts_) glDeleteTextures(1, &entry.texture);
  if (white_ != 0) glDeleteTextures(1, &white_);
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (ebo_ != 0) glDeleteBuffers(1, &ebo_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  if (program_ != 0) glDeleteProgram(program_);
}

void GlBackend::SetTarget(int windowWidth, int windowHeight, const ViewportRect& viewport) {
  // A minimised window may report zero; at least one pixel keeps the later sizes valid.
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  viewport_ = viewport;
}

void GlBackend::PrepareState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  // With the colour factors it would stay at 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glBindVertexArray(vao_);
  // The array buffer binding is not part of the vertex array, unlike the index buffer, so
  // glBufferData needs it bound here.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
}

// The sizes passed in are ignored; those from SetTarget count.
void GlBackend::BeginFrame(int, int) {
  ++frame_;
  // glClear obeys the scissor rectangle, so it is off while the whole window is cleared and on
  // afterwards, which keeps the cameras' own clears inside the game area.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, windowWidth_, windowHeight_);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);  // the letter-box bars
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glEnable(GL_SCISSOR_TEST);
  PrepareState();
}

void GlBackend::DrawCamera(const Camera& camera, const DrawList& list) {
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  DrawTriangles(list, PixelScaleOf(camera, viewport_.height), camera.viewProjection());
}

void GlBackend::DrawTriangles(const DrawList& list, const PixelScale& scale, const glm::mat4& viewProjection) {
  mesh_.Build(list, scale);
  // The buffers still hold the previous list's data at this point, and there is nothing to replace
  // it with.
  if (mesh_.indices().empty()) return;
  glUniformMatrix4fv(viewProjLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.vertices().size() * sizeof(Vertex)),
               mesh_.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.indices().size() * sizeof(std::uint32_t)),
               mesh_.indices().data(), GL_STREAM_DRAW);
  for (const Batch& b : mesh_.batches()) {
    // Also used for a picture batch whose picture is null.
    GLuint texture = white_;
    if (b.source == Batch::Source::Picture && b.picture != nullptr) texture = PictureTexture(*b.picture);
    if (b.source == Batch::Source::TextLine) texture = TextTexture(mesh_.Text(b), b.pixelSize);
    // Zero marks a text line that could not be rendered; the other batches are still drawn.
    if (texture == 0) continue;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The last argument is a byte offset into the index buffer: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
  }
}

std::optional<PngImage> GlBackend::DrawOffscreen(const OffscreenView& view, const DrawList& list) {
  const int width = std::max(1, view.width), height = std::max(1, view.height);
  GLuint target = 0, framebuffer = 0;
  target = Upload(width, height, nullptr, 0);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  std::optional<PngImage> picture;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log::Error("render: no off-screen frame buffer of {}x{}", width, height);
  } else {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    const Color& c = view.background;
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);  // premultiplied, as blending leaves the rest
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Repeated here because this may run without a BeginFrame before it.
    PrepareState();
    DrawTriangles(list, view.scale, view.viewProjection);
    picture = ReadBack(0, 0, width, height);
    // Blending onto a see-through background leaves colours multiplied by their alpha.
    for (std::size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
      const int alpha = picture->rgba[i + 3];
      // Alpha 0 cannot be divided by, and at 255 the colours are already right.
      if (alpha == 0 || alpha == 255) continue;
      // A stored 100 at alpha 128 becomes 100 * 255 / 128 = 199. The cap catches rounding that
      // would push a value past 255.
      for (std::size_t k = i; k < i + 3; ++k) picture->rgba[k] = static_cast<std::uint8_t>(std::min(255, picture->rgba[k] * 255 / alpha));
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &target);
  return picture;
}

void GlBackend::EndFrame() {
  glDisable(GL_SCISSOR_TEST);
  // Checking once per 120 frames means an unused line lives between 121 and 240 frames after its
  // last drawing.
  if (frame_ % kTextKeepFrames == 0) EvictUnusedText();
}

std::uint32_t GlBackend::PictureTexture(const Texture& texture) {
  // The serial alone decides: pixels changed under the same serial are not uploaded again.
  if (auto it = pictures_.find(texture.serial); it != pictures_.end()) return it->second;
  const GLuint id = Upload(texture.width, texture.height, texture.rgba.data(), 0);
  pictures_[texture.serial] = id;
  return id;
}

std::uint32_t GlBackend::TextTexture(std::string_view line, int pixelSize) {
  std::string key = std::to_string(pixelSize);
  // The separator keeps size and text apart; without it, size 2 with "4x" and size 24 with "x"
  // would share a key.
  key += '|';
  key += line;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastFrame = frame_;
    return it->second.texture;
  }
  // Stored even if rendering fails, with texture 0, so a bad line is not rendered anew each frame
  // but only after its eviction.
  TextEntry entry;
  entry.lastFrame = frame_;
  if (TTF_Font* font = Font::Default().AtPixelSize(pixelSize)) {
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    const std::string text(line);
    // Rendered in white so that the vertex colour tints it, and one texture serves all colours.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn != nullptr) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(drawn);
      if (rgba != nullptr) {
        // SDL may pad its rows, so the row length comes from the pitch, which is in bytes, at four
        // per pixel.
        entry.texture = Upload(rgba->w, rgba->h, rgba->pixels, rgba->pitch / 4);
        SDL_FreeSurface(rgba);
      }
    }
  }
  texts_[key] = entry;
  return entry.texture;
}

void GlBackend::EvictUnusedText() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastFrame > kTextKeepFrames) {
      if (it->second.texture != 0) glDeleteTextures(1, &it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

PngImage GlBackend::ReadPixels() const {
  // Covers the whole window, letter-box bars included.
  PngImage image = ReadBack(0, 0, windowWidth_, windowHeight_);
  // The frame is opaque whatever alpha blending left behind.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

PngImage GlBackend::ReadBack(int x, int y, int width, int height) const {
  PngImage image{width, height, {}};
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // OpenGL reads bottom row first; PNG wants the top row first.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // For an odd height the middle row stays in place: with 5 rows, 0 swaps with 4 and 1 with 3.
  for (int r = 0; r < height / 2; ++r) {
    std::uint8_t* a = image.rgba.data() + r * row;
    std::uint8_t* b = image.rgba.data() + (height - 1 - r) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  return image;
}

}  // namespace bf
