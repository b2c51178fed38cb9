/*
 * Streams YUYV frames from a Video4Linux2 device into the scanner. Start tries each candidate with
 * Open, which agrees on a format, maps and queues the driver's buffers and switches streaming on.
 * A hook after each update then has ReadFrame take one filled buffer, convert it, hand the buffer
 * back and pass the image on. Close undoes however much of Open was done, so it serves failed
 * opens, Stop, stream errors and the destructor alike.
 */
#include "engine/device/V4l2CameraScanner.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>

#include "engine/base/Log.h"
#include "engine/device/YuyvFrame.h"

namespace engine {
namespace {

// Repeats a call that a signal interrupted. Other failures return a negative value with errno
// still set for the caller.
int Ioctl(int fd, unsigned long request, void* arg) {
    int r;
    do {
        r = ::ioctl(fd, request, arg);
    } while (r < 0 && errno == EINTR);
    return r;
}

// Reads errno, so it must run before any call that could change it. In Open the argument of fail
// is built first, and only then does Close run.
std::string Reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::vector<std::filesystem::path> ListVideoDevices(const std::filesystem::path& folder) {
    static const std::regex kName("video([0-9]+)");
    std::vector<std::pair<int, std::filesystem::path>> found;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::smatch match;
        std::string name = it->path().filename().string();
        if (std::regex_match(name, match, kName))
            found.emplace_back(std::stoi(match[1]), it->path());
    }
    // Sorting by the parsed number puts video2 before video10, which sorting by name would
    // reverse.
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> out;
    for (auto& [number, path] : found)
        out.push_back(std::move(path));
    return out;
}

V4l2CameraScanner::V4l2CameraScanner(Engine& engine, V4l2Options options)
    : engine_(engine), options_(std::move(options)) {
    hookId_ = engine_.AddHook(FramePhase::AfterUpdate, [this] { ReadFrame(); });
}

V4l2CameraScanner::~V4l2CameraScanner() {
    engine_.RemoveHook(hookId_);
    Close();
}

void V4l2CameraScanner::Start() {
    if (IsActive()) return;
    std::vector<std::filesystem::path> candidates;
    // A device named in the options is the only candidate; if it fails, the folder is not
    // searched.
    if (!options_.device.empty())
        candidates.push_back(options_.device);
    else
        candidates = ListVideoDevices(options_.deviceFolder);
    if (candidates.empty()) {
        SetState(CameraState::NoCamera, "No camera found");
        Log::Info("Camera: no camera found");
        return;
    }
    std::string reason;
    for (const auto& device : candidates) {
        // An empty string means success. After a round of failures `reason` holds the last
        // candidate's, and that is the one reported below.
        reason = Open(device);
        if (reason.empty()) {
            devicePath_ = device;
            // A time far in the past makes the first frame due for decoding at once, also after a
            // restart.
            lastDecode_ = -1e9;
            SetState(CameraState::Scanning);
            return;
        }
    }
    SetState(CameraState::NoCamera, "No usable camera: " + reason);
    Log::Info("Camera: no usable camera: " + reason);
}

void V4l2CameraScanner::Stop() {
    Close();
    devicePath_.clear();
    if (state() != CameraState::NoCamera) SetState(CameraState::Off);
}

std::string V4l2CameraScanner::Open(const std::filesystem::path& device) {
    // O_NONBLOCK lets ReadFrame return when no frame is ready instead of stalling the game loop.
    // O_CLOEXEC keeps programs started by the game from inheriting the open camera.
    fd_ = ::open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return Reason(device.c_str());
    auto fail = [&](std::string reason) {
        Close();
        return device.string() + ": " + reason;
    };

    v4l2_capability caps{};
    if (Ioctl(fd_, VIDIOC_QUERYCAP, &caps) < 0) return fail("not a video device");
    // `capabilities` covers the whole physical device, while `device_caps` covers just this node.
    // One webcam can have several nodes, and some of them cannot capture video.
    uint32_t kinds =
        (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    if (!(kinds & V4L2_CAP_VIDEO_CAPTURE) || !(kinds & V4L2_CAP_STREAMING))
        return fail("cannot capture frames");

    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = static_cast<uint32_t>(options_.width);
    format.fmt.pix.height = static_cast<uint32_t>(options_.height);
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    // The driver may change the request and writes what it chose back into `format`. That is why
    // the pixel format is tested again and the size is taken from the struct, not from the
    // options.
    if (Ioctl(fd_, VIDIOC_S_FMT, &format) < 0) return fail(Reason("cannot set the frame format"));
    if (format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) return fail("offers no YUYV frames");
    frameWidth_ = static_cast<int>(format.fmt.pix.width);
    frameHeight_ = static_cast<int>(format.fmt.pix.height);
    // YUYV takes two bytes per pixel, so a 640-pixel row needs at least 1280 bytes. The max covers
    // a driver that reports a smaller value or zero.
    rowStride_ = std::max(static_cast<int>(format.fmt.pix.bytesperline), frameWidth_ * 2);

    v4l2_requestbuffers request{};
    request.count = 4;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    // The driver may grant a number other than four and writes it back. With fewer than two, it
    // would have no buffer to fill while another is being read.
    if (Ioctl(fd_, VIDIOC_REQBUFS, &request) < 0 || request.count < 2)
        return fail("cannot stream frames");
    for (uint32_t i = 0; i < request.count; ++i) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        if (Ioctl(fd_, VIDIOC_QUERYBUF, &buffer) < 0) return fail(Reason("cannot map frames"));
        void* start = ::mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_,
                             buffer.m.offset);
        if (start == MAP_FAILED) return fail(Reason("cannot map frames"));
        // Recorded before queueing, so that Close unmaps it if VIDIOC_QBUF fails. Its position
        // equals the driver's index, which ReadFrame uses for lookup.
        buffers_.push_back({start, buffer.length});
        if (Ioctl(fd_, VIDIOC_QBUF, &buffer) < 0) return fail(Reason("cannot queue frames"));
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Ioctl(fd_, VIDIOC_STREAMON, &type) < 0) return fail(Reason("cannot start streaming"));
    streaming_ = true;
    return {};
}

// Can be called in any state and more than once: each step checks or resets its own state.
// Streaming stops before the buffers are unmapped, so the driver is no longer filling them.
void V4l2CameraScanner::Close() {
    if (fd_ >= 0 && streaming_) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        Ioctl(fd_, VIDIOC_STREAMOFF, &type);
    }
    streaming_ = false;
    for (auto& buffer : buffers_)
        ::munmap(buffer.start, buffer.length);
    buffers_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void V4l2CameraScanner::ReadFrame() {
    if (!streaming_) return;
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    if (Ioctl(fd_, VIDIOC_DQBUF, &buffer) < 0) {
        if (errno == EAGAIN) return;  // no new frame yet
        Log::Warning("Camera: " + Reason("the camera stopped"));
        Close();
        SetState(CameraState::NoCamera, "The camera stopped");
        return;
    }
    double now = engine_.realtimeNow();
    // With an interval of 0.2 and the last decode at 10.0, a frame at 10.1 is only shown and one
    // at 10.25 is decoded.
    bool decode = state() == CameraState::Scanning && now - lastDecode_ >= options_.decodeInterval;
    Image frame;
    std::vector<uint8_t> luminance;
    // The index and byte count come from the driver, so both are held to what was mapped before
    // any memory is read.
    if (buffer.index < buffers_.size()) {
        std::span<const uint8_t> bytes(
            static_cast<const uint8_t*>(buffers_[buffer.index].start),
            std::min<size_t>(buffer.bytesused, buffers_[buffer.index].length));
        frame = YuyvToImage(bytes, frameWidth_, frameHeight_, rowStride_);
        if (decode) luminance = YuyvToLuminance(bytes, frameWidth_, frameHeight_, rowStride_);
    }
    // `bytes` points into the mapped buffer, so both conversions must be finished before the
    // driver gets it back. It goes back even after a damaged frame, or the driver would run out of
    // buffers to fill.
    Ioctl(fd_, VIDIOC_QBUF, &buffer);
    if (frame.Empty()) return;  // a short (damaged) frame
    if (decode) {
        // Set only for a usable frame, so a damaged one does not use up the decode turn.
        lastDecode_ = now;
        OfferFrame(std::move(frame), luminance);
    } else {
        ShowFrame(std::move(frame));
    }
}

bool V4l2CameraScanner::SetTorch(bool on) {
    if (!IsActive() || fd_ < 0) return false;
    v4l2_control control{};
    control.id = V4L2_CID_FLASH_LED_MODE;
    control.value = on ? V4L2_FLASH_LED_MODE_TORCH : V4L2_FLASH_LED_MODE_NONE;
    // A camera without this control rejects the request, and the caller gets false.
    return Ioctl(fd_, VIDIOC_S_CTRL, &control) == 0;
}

}  // namespace engine
