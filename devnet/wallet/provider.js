// In-page half of the devnet test wallet: an EIP-1193 provider, announced
// through EIP-6963 and as window.ethereum, that hands every request to a
// function the browser test exposes (see attach.mjs). It holds no keys: the
// test runner answers through the devnet's unlocked accounts.
//
// Loaded as an init script followed by a call of installVelkorTestWallet.
/* eslint-disable no-var */
function installVelkorTestWallet(config) {
  'use strict';
  if (window.__velkorTestWallet) return;

  var listeners = {};

  function ProviderRpcError(error) {
    var err = new Error(error && error.message ? String(error.message) : 'Internal error');
    err.code = error && typeof error.code === 'number' ? error.code : -32603;
    if (error && error.data !== undefined) err.data = error.data;
    return err;
  }

  function emit(event) {
    var args = Array.prototype.slice.call(arguments, 1);
    (listeners[event] || []).slice().forEach(function (fn) {
      try {
        fn.apply(null, args);
      } catch (e) {
        setTimeout(function () { throw e; });
      }
    });
  }

  function on(event, fn) {
    (listeners[event] = listeners[event] || []).push(fn);
    return provider;
  }

  function removeListener(event, fn) {
    listeners[event] = (listeners[event] || []).filter(function (f) { return f !== fn; });
    return provider;
  }

  function request(args) {
    if (!args || typeof args !== 'object' || typeof args.method !== 'string') {
      return Promise.reject(ProviderRpcError({ code: -32600, message: 'Invalid request: expected { method, params }' }));
    }
    var payload;
    try {
      payload = JSON.stringify({ method: args.method, params: args.params === undefined ? [] : args.params });
    } catch (e) {
      return Promise.reject(ProviderRpcError({ code: -32602, message: 'Invalid params: ' + e.message }));
    }
    return window[config.bindingName](payload).then(function (text) {
      var reply = JSON.parse(text);
      if (reply.error) throw ProviderRpcError(reply.error);
      return reply.result;
    });
  }

  var provider = {
    isVelkorTestWallet: true,
    request: request,
    on: on,
    addListener: on,
    once: function (event, fn) {
      var wrapped = function () {
        removeListener(event, wrapped);
        fn.apply(null, arguments);
      };
      return on(event, wrapped);
    },
    removeListener: removeListener,
    off: removeListener,
    removeAllListeners: function (event) {
      if (event) delete listeners[event];
      else listeners = {};
      return provider;
    },
    // Pre-EIP-1193 entry point some libraries still try first.
    enable: function () {
      return request({ method: 'eth_requestAccounts' });
    },
  };

  var info = Object.freeze({
    uuid: config.uuid,
    name: config.name,
    icon: config.icon,
    rdns: config.rdns,
  });

  function announce() {
    window.dispatchEvent(new CustomEvent('eip6963:announceProvider', { detail: Object.freeze({ info: info, provider: provider }) }));
  }

  Object.defineProperty(window, 'ethereum', { value: provider, configurable: true, writable: true });
  window.addEventListener('eip6963:requestProvider', announce);
  announce();
  // EIP-1193: tell listeners which chain the provider is connected to.
  request({ method: 'eth_chainId' }).then(
    function (chainId) { emit('connect', { chainId: chainId }); },
    function () {}
  );

  // Driven by the test runner (attach.mjs) to play the user's moves.
  window.__velkorTestWallet = Object.freeze({
    emit: function (event, payload) {
      emit(event, payload);
    },
  });
}
