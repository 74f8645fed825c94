SET NAMES utf8mb4;
-- What the cash desk and the accounting windows choose from; no window
-- creates these rows.
--   Means of payment: the kind Tipo drives the payment window: "E" cash,
--   "B" a bank deposit and "T" a card (a financial entity and an operation
--   number), "D" a digital payment (an operation number).
INSERT INTO cja_medios_pago (Id_MedioPago, Codigo_Sunat, Descripcion, Tipo, Requiere_Operacion, Requiere_Banco,
                             Permite_Vuelto, Afecta_CajaFisica, Estado) VALUES
  ('0001', '008', 'EFECTIVO', 'E', 0, 0, 1, 1, 1),
  ('0002', '001', 'DEPOSITO EN CUENTA', 'B', 1, 1, 0, 0, 1),
  ('0003', '006', 'TARJETA DE CREDITO O DEBITO', 'T', 1, 1, 0, 0, 1),
  ('0004', '003', 'TRANSFERENCIA O BILLETERA DIGITAL', 'D', 1, 0, 0, 0, 1);

--   Financial entities: "XXXX" stands for none (a payment in cash).
INSERT INTO cja_snt_entfinac (Id_Entidad, Codigo_Sunat, Desc_Larga, Desc_Corta, Tipo_Entidad, Estado) VALUES
  ('XXXX', '', 'NINGUNA', 'NINGUNA', '', 0),
  ('0001', '18', 'BANCO DE LA NACION', 'BN', 'B', 1),
  ('0002', '02', 'BANCO DE CREDITO DEL PERU', 'BCP', 'B', 1),
  ('0003', '11', 'BBVA PERU', 'BBVA', 'B', 1),
  ('0004', '03', 'INTERBANK', 'IBK', 'B', 1),
  ('0005', '09', 'SCOTIABANK PERU', 'SBP', 'B', 1);

--   Money denominations: the eleven codes every count writes, "01" the
--   smallest coin to "11" the largest bill.
INSERT INTO cja_dinero (Id_Opcion, Descripcion, Denominacion, Tipo, Estado) VALUES
  ('01', 'Moneda S/ 0.10', 0.10, 'M', 1),
  ('02', 'Moneda S/ 0.20', 0.20, 'M', 1),
  ('03', 'Moneda S/ 0.50', 0.50, 'M', 1),
  ('04', 'Moneda S/ 1.00', 1.00, 'M', 1),
  ('05', 'Moneda S/ 2.00', 2.00, 'M', 1),
  ('06', 'Moneda S/ 5.00', 5.00, 'M', 1),
  ('07', 'Billete S/ 10.00', 10.00, 'B', 1),
  ('08', 'Billete S/ 20.00', 20.00, 'B', 1),
  ('09', 'Billete S/ 50.00', 50.00, 'B', 1),
  ('10', 'Billete S/ 100.00', 100.00, 'B', 1),
  ('11', 'Billete S/ 200.00', 200.00, 'B', 1);

--   The plan version the account window saves its accounts under (the
--   first active one).
INSERT INTO ctb_plctacab (Id_VerPlan, Desc_Plan, Fec_Inicio, Fec_Fin, Estado) VALUES
  ('0000000001', 'PLAN CONTABLE GENERAL EMPRESARIAL', '2020-01-01', NULL, 1);

--   Attributes of the cash desk: CJA01 opens a desk (a cashier), CJA02 signs
--   a blind count or an annulment (a cash supervisor).
INSERT INTO seg_atributos_usuario_cab (Id_Atributo, Descripcion, Confirma_Clave, Grupo) VALUES
  ('CJA01', 'CAJERO: APERTURAR CAJA Y REGISTRAR COBROS', 0, 'CAJA'),
  ('CJA02', 'SUPERVISOR DE CAJA: AUTORIZAR CUADRES Y ANULACIONES', 0, 'CAJA');
