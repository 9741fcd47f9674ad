#!/usr/bin/env python3
"""A loopback SMTP server for the e-mail tests: every message accepted is
written to the folder given as <n>.eml (the message as sent) and <n>.env
(the envelope sender, then each envelope recipient, one a line). Prints its port, then
serves until its standard input closes."""
import os
import socket
import sys

from aiosmtpd.controller import Controller


class Capture:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        path = os.path.join(self.folder, "%04d" % self.count)
        with open(path + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(path + ".part", "w") as f:
            f.write("\n".join([envelope.mail_from] + list(envelope.rcpt_tos)) + "\n")
        os.rename(path + ".part", path + ".env")
        return "250 OK"


def main():
    folder = sys.argv[1]
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    controller = Controller(Capture(folder), hostname="127.0.0.1", port=port)
    controller.start()
    print(port, flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
