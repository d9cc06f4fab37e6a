#pragma once

#include <dirent.h>
#include <memory>
#include <unistd.h>

// An open file descriptor, closed when it goes out of scope.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : zFd(fd) {}
    ~Deskriptor() {
        if (zFd >= 0)
            ::close(zFd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int fd() const { return zFd; }
    bool offen() const { return zFd >= 0; }

private:
    int zFd;
};

struct OrdnerSchliessen {
    void operator()(DIR* ordner) const { ::closedir(ordner); }
};
// A folder opened for listing, closed when it goes out of scope.
using Ordnerliste = std::unique_ptr<DIR, OrdnerSchliessen>;
