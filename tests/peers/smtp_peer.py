#!/usr/bin/env python3
"""An SMTP server for the mail tests, on a free loopback port.

Prints "PORT <n>" once listening and runs until its standard input closes. Each message
accepted is written to OUT as <n>.eml (the bytes received) and <n>.json (the envelope and the
message as Python's own mail parser reads it), unless --light is given (the benchmark).
--refuse TEXT refuses with 550 every recipient whose address contains TEXT; --user and
--password require that log-in.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import socket
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Handler:
    def __init__(self, out, refuse, light):
        self.out = out
        self.refuse = refuse
        self.light = light
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.refuse and self.refuse in address:
            return '550 5.1.1 Casella inesistente: ' + address
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        if self.light:
            return '250 Message accepted'
        raw = envelope.original_content or envelope.content
        base = os.path.join(self.out, str(self.count))
        with open(base + '.eml', 'wb') as f:
            f.write(raw)
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        body = msg.get_body(preferencelist=('plain', 'html'))
        attachments = []
        for part in msg.iter_attachments():
            attachments.append({'filename': part.get_filename(),
                                'data': base64.b64encode(part.get_content() if isinstance(part.get_content(), bytes)
                                                         else part.get_payload(decode=True)).decode()})
        record = {
            'mail_from': envelope.mail_from,
            'rcpt_tos': envelope.rcpt_tos,
            'to': str(msg['To'] or ''),
            'cc': str(msg['Cc'] or ''),
            'bcc': str(msg['Bcc'] or ''),
            'subject': str(msg['Subject']) if msg['Subject'] is not None else None,
            'content_type': body.get_content_type() if body else '',
            'body': body.get_content() if body else '',
            'attachments': attachments,
        }
        with open(base + '.json', 'w', encoding='utf-8') as f:
            json.dump(record, f, ensure_ascii=False)
        return '250 Message accepted'


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--out', default='.')
    p.add_argument('--refuse', default='')
    p.add_argument('--user', default='')
    p.add_argument('--password', default='')
    p.add_argument('--light', action='store_true')
    a = p.parse_args()

    s = socket.socket()
    s.bind(('127.0.0.1', 0))
    port = s.getsockname()[1]
    s.close()

    kwargs = {}
    if a.user:
        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = isinstance(auth_data, LoginPassword) and \
                auth_data.login.decode() == a.user and auth_data.password.decode() == a.password
            return AuthResult(success=ok)
        kwargs = {'authenticator': authenticator, 'auth_require_tls': False, 'auth_required': True}
    controller = Controller(Handler(a.out, a.refuse, a.light), hostname='127.0.0.1', port=port,
                            data_size_limit=0, **kwargs)
    controller.start()
    print('PORT %d' % port, flush=True)
    try:
        while sys.stdin.readline():
            pass
    finally:
        controller.stop()


if __name__ == '__main__':
    main()
