#!/usr/bin/env python3
"""A loopback SMTP server for the mail program's tests, offering STARTTLS
and a login. Every message accepted is written to the folder given as <n>.eml
(the message as sent) and <n>.env (the envelope sender, then each envelope
recipient, one a line); each login as <n>.auth (user, then password).
Arguments: folder certificate key user password. Prints its port, then serves
until its standard input closes."""
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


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
    folder, cert, key, user, password = sys.argv[1:6]
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    logins = []

    def authenticator(server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        logins.append(1)
        with open(os.path.join(folder, "%04d.auth" % len(logins)), "wb") as f:
            f.write(auth_data.login + b"\n" + auth_data.password + b"\n")
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        return AuthResult(success=ok)

    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    controller = Controller(Capture(folder), hostname="127.0.0.1", port=port, tls_context=context,
                            require_starttls=True, authenticator=authenticator, auth_required=True,
                            auth_require_tls=True)
    controller.start()
    print(port, flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
