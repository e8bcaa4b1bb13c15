#!/usr/bin/env python3
"""An FTP server for the upload tests, on a free loopback port: pyftpdlib serving --root to one
user (--user, --password), with write rights. Prints "PORT <n>" once listening and runs until
its standard input closes. Every command received is appended to --log when given (the
password as "PASS ******"). With --cut-after N every upload's data connection is dropped once
N bytes of it arrived, so a test sees a transfer cut midway. With --refuse-delete every DELE
and RMD is refused ("550 Permission denied.") and the entry stays, as on a server whose
rights forbid it. A file simply missing from --root is the server where it is already gone.
"""
import argparse
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import ThreadedFTPServer


class _Cut(Exception):
    pass


class CuttingDTP(DTPHandler):
    cut_after = 0

    def recv(self, buffer_size):
        if not (self.cut_after and self.receive):
            return super().recv(buffer_size)
        chunk = super().recv(max(1, min(buffer_size, self.cut_after - self.tot_bytes_received)))
        if self.tot_bytes_received + len(chunk) >= self.cut_after:
            # Drop the data connection midway: the client is told the transfer was aborted.
            self.file_obj.write(chunk)
            self.tot_bytes_received += len(chunk)
            self.transfer_finished = False
            self._resp = ("426 Connection closed; transfer aborted.", lambda *a: None)
            self.close()
            raise _Cut()
        return chunk


class LoggingHandler(FTPHandler):
    log_path = None
    dtp_handler = CuttingDTP
    refuse_delete = False

    def ftp_DELE(self, path):
        if self.refuse_delete:
            return self.respond("550 Permission denied.")
        return super().ftp_DELE(path)

    def ftp_RMD(self, path):
        if self.refuse_delete:
            return self.respond("550 Permission denied.")
        return super().ftp_RMD(path)

    def pre_process_command(self, line, cmd, arg):
        if self.log_path:
            shown = 'PASS ******' if cmd == 'PASS' else line
            with open(self.log_path, 'a', encoding='utf-8') as f:
                f.write(shown + '\n')
        return super().pre_process_command(line, cmd, arg)


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--root', required=True)
    p.add_argument('--user', default='utente')
    p.add_argument('--password', default='segreta')
    p.add_argument('--log')
    p.add_argument('--cut-after', type=int, default=0)
    p.add_argument('--refuse-delete', action='store_true')
    args = p.parse_args()
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm='elradfmwMT')
    LoggingHandler.authorizer = authorizer
    LoggingHandler.log_path = args.log
    LoggingHandler.auth_failed_timeout = 0.1
    LoggingHandler.refuse_delete = args.refuse_delete
    CuttingDTP.cut_after = args.cut_after
    server = ThreadedFTPServer(('127.0.0.1', 0), LoggingHandler)
    threading.Thread(target=server.serve_forever, kwargs={'handle_exit': False}, daemon=True).start()
    print('PORT %d' % server.address[1], flush=True)
    sys.stdin.read()
    server.close_all()


if __name__ == '__main__':
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()
