-- Demonstration of the cash desk: last month of the demonstration cycle
-- (the month whose readings the connections have) pre-billed and emitted by
-- the billing procedures, so that there are receipts to pay, and an open
-- desk of the first administrator (US000) with a float of 100.00. The desk's
-- key is drawn from its counter, which moves on.
SET @pdemo = DATE_FORMAT(CURDATE() - INTERVAL 1 MONTH, '%Y%m');
CALL fac_procesar_facturacion_periodo_ciclo(@pdemo, '0000000001', 'US000');

CALL prg_tomar_indice('CJA03', @cajademo);
INSERT INTO cja_cajas (Id_Caja, Id_User, Fecha_Apertura, Hora_Apertura, Monto_Apertura, Fecha_Cierre, Hora_Cierre,
                       Monto_Cierre, Estado)
VALUES (@cajademo, 'US000', CURDATE(), 480, 100.00, '1900-01-01', 0, 0, 'A');
